/*
 * Lists a button's fields for the registry and runs its bound operations. bindings picks an
 * event's list, binds searches the lists by operation name, and fire runs one list while current_
 * points at the object being handled.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationCodec.h"
#include "engine/input/Input.h"

namespace furrow {

void Button::describe(ComponentRegistry& registry) {
    registry.add<Button>("Button")
        .field("onClick", &Button::onClick)
        .field("onPointerDown", &Button::onPointerDown)
        .field("onPointerUp", &Button::onPointerUp)
        .field("interactable", &Button::interactable)
        .field("shortcut", &Button::shortcut, Input::isKnownKey, "key")
        .field("cancel", &Button::cancel)
        .field("pad", &Button::pad, Input::isKnownPadButton, "gamepad button")
        .field("focusable", &Button::focusable);
}

GameObject* Button::current_ = nullptr;

const std::vector<OperationBinding>& Button::bindings(Event event) const {
    switch (event) {
        case Event::PointerDown: return onPointerDown;
        case Event::PointerUp: return onPointerUp;
        case Event::Click: break;
    }
    return onClick;
}

// Click is searched first, so an operation bound to several events reports Click if it is among
// them. Without a match, event is left as it was.
bool Button::binds(std::string_view name, Event* event) const {
    for (Event e : {Event::Click, Event::PointerDown, Event::PointerUp}) {
        const auto& list = bindings(e);
        if (std::any_of(list.begin(), list.end(), [&](const OperationBinding& b) { return b.name() == name; })) {
            if (event) *event = e;
            return true;
        }
    }
    return false;
}

int Button::fire(Event event, std::string_view name) {
    // Kept so that when a handler fires another button, the outer one's object is current again
    // afterwards.
    GameObject* previous = current_;
    current_ = &gameObject();
    // Copy: a handler may load a scene or change this button's bindings.
    const std::vector<OperationBinding> list = bindings(event);
    int ran = 0;
    // invoke() stands first in the test, so each binding is invoked whatever its name; the name
    // only decides what is counted.
    for (const OperationBinding& b : list) ran += b.invoke() && b.name() == name;
    current_ = previous;
    return ran;
}

}  // namespace furrow
