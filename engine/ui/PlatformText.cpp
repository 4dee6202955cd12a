/*
 * Picks one of three texts by platform and last input device and writes it into the UiText on the
 * same object, on enable and again at each update, so the words follow a change of device.
 */
#include "engine/ui/PlatformText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"

namespace furrow {

void PlatformText::describe(ComponentRegistry& registry) {
    registry.add<PlatformText>("PlatformText")
        .field("desktop", &PlatformText::desktop)
        .field("phone", &PlatformText::phone)
        .field("gamepad", &PlatformText::gamepad);
}

void PlatformText::show() {
    auto* text = gameObject().getComponent<UiText>();
    if (!text) return;
    // An empty gamepad text falls through to the platform's words.
    if (!gamepad.empty() && engine().get<Input>().lastDevice() == InputDevice::Gamepad) {
        text->text = gamepad;
    } else {
        text->text = engine().platform().isDevelopmentHost() ? desktop : phone;
    }
}

}  // namespace furrow
