#include "engine/ui/UiSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace furrow {

void UiSystem::gui() {
    gui_.reset();
    engine_.world().forEachRunning([this](Component& c) { c.onGUI(gui_); });
}

}  // namespace furrow
