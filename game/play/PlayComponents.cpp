#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/play/SkipLevelController.h"

namespace furrow {

void registerPlayComponents(ComponentRegistry& registry) {
    registry.add<SkipLevelController>("SkipLevelController")
        .field("skipLevelDialog", &SkipLevelController::skipLevelDialog)
        .operation("skipLevelButton", &SkipLevelController::skipLevelButton)
        .operation("skipLevelDialogNoButton", &SkipLevelController::skipLevelDialogNoButton)
        .operation("skipLevelDialogYesButton", &SkipLevelController::skipLevelDialogYesButton);
}

}  // namespace furrow
