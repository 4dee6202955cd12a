#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/play/SkipLevelController.h"
#include "game/play/SmoothFollow2.h"

namespace furrow {

void registerPlayComponents(ComponentRegistry& registry) {
    registry.add<SkipLevelController>("SkipLevelController")
        .field("skipLevelDialog", &SkipLevelController::skipLevelDialog)
        .operation("skipLevelButton", &SkipLevelController::skipLevelButton)
        .operation("skipLevelDialogNoButton", &SkipLevelController::skipLevelDialogNoButton)
        .operation("skipLevelDialogYesButton", &SkipLevelController::skipLevelDialogYesButton);
    registry.add<SmoothFollow2>("SmoothFollow2")
        .field("target", &SmoothFollow2::target)
        .field("CameraTargets", &SmoothFollow2::CameraTargets)
        .field("harvesterTarget", &SmoothFollow2::harvesterTarget)
        .field("distance", &SmoothFollow2::distance)
        .field("height", &SmoothFollow2::height)
        .field("heightDamping", &SmoothFollow2::heightDamping)
        .field("rotationDamping", &SmoothFollow2::rotationDamping);
}

}  // namespace furrow
