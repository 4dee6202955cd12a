#include "engine/ui/UiRect.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace furrow {

void UiRect::onEnable() {
    if (auto* ui = engine().find<UiSystem>()) ui->add(*this);
}

void UiRect::onDisable() {
    if (auto* ui = engine().find<UiSystem>()) ui->remove(*this);
}

}  // namespace furrow
