#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Operation.h"

namespace furrow {

class GameObject;

// A control that fires its bound operations on click, pointer down and pointer up, whether
// tapped, clicked, reached by its keyboard shortcut or pressed by a script.
class Button : public Component {
public:
    static void describe(ComponentRegistry& registry);

    enum class Event { Click, PointerDown, PointerUp };

    std::vector<OperationBinding> onClick;
    std::vector<OperationBinding> onPointerDown;
    std::vector<OperationBinding> onPointerUp;
    bool interactable = true;
    // A key name ("p", "escape", "space") that presses this button; shown on it.
    std::string shortcut;
    // The dialog's No, Close or Back: Escape (a phone's back key) presses it as well.
    bool cancel = false;
    // A game controller's button ("x", "y", "start", "lb", ...) that presses this button; shown
    // on it while the controller is in use. The controller's B presses what Escape presses.
    std::string pad;
    // Whether the controller's d-pad may put the focus on it (A then presses it). Controls that
    // are held or have a controller button of their own in play (pedals, the HUD) are not.
    bool focusable = true;

    const std::vector<OperationBinding>& bindings(Event event) const;
    // The event whose bindings include the operation `name`, if any.
    bool binds(std::string_view name, Event* event = nullptr) const;
    bool usable() const { return interactable && isActiveAndEnabled(); }
    // Whether the key `name` presses this button: its shortcut, or Escape for a cancel.
    bool answers(std::string_view key) const { return key == shortcut || (cancel && key == kBackKey); }
    // Whether the controller's button `name` presses it: its own, or B where Escape does.
    bool answersPad(std::string_view name) const {
        return (!pad.empty() && name == pad) || (name == kPadBack && answers(kBackKey));
    }

    static constexpr std::string_view kBackKey = "escape";
    // The key of a screen's confirming button, which presses the focused button instead while the
    // focus is in view.
    static constexpr std::string_view kConfirmKey = "return";
    static constexpr std::string_view kPadBack = "b";
    // The controller's button that presses the focused button.
    static constexpr std::string_view kPadConfirm = "a";
    // Runs the event's bound operations; returns how many of those named `name` ran (a binding
    // whose component is gone runs nothing).
    int fire(Event event, std::string_view name = {});

    // The object of the control whose event is being handled (null outside a handler).
    static GameObject* currentObject() { return current_; }

private:
    static GameObject* current_;
};

}  // namespace furrow
