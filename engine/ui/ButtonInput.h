#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/ui/ButtonFocus.h"

namespace furrow {

class Button;
class GameObject;
class UiLayout;

// Turns the frame's pointers and keys into button events. A press on a button (mouse button 0
// or a touch) fires pointer down; its release fires pointer up on the same button wherever it
// happens, so a held pedal can never stick, and a click only when released over the button.
// A cancelled touch fires pointer up alone. A button's shortcut key (and Escape, for a cancel
// button) fires pointer down when it goes down and pointer up then click when it comes up; with
// several buttons sharing a key, the one drawn on top takes it. While a modal panel is open only
// its own buttons take keys, so Escape closes the topmost dialog and never reaches one behind
// it; buttons that cannot be seen take none. A game controller's buttons press as keys do: a
// button's own controller button, B for what Escape presses, and A for the focused button.
// Return presses the focused button while the focus is in view, before any button whose
// shortcut it is.
class ButtonInput {
public:
    // The pointer id of the mouse: no finger's, the mouse played as a finger on a phone included.
    static constexpr int kMouse = Input::kMouseFinger - 1;

    void handle(const UiLayout& layout, const Input& input, float screenHeight);
    // Lets go of everything without events (the scene that held the buttons is gone).
    void forget();
    // Lets go of what `pointer` holds as a cancelled touch does: pointer up, no click (a drag
    // that a scroll view took over).
    void cancel(int pointer) { release(pointer, nullptr, false); }
    bool held(const Button* b) const;
    const Button* hovered() const { return hovered_; }
    // While set, only the buttons on `root` or below it take pointers and keys (null: all do).
    // What other buttons hold is let go as a cancelled touch is: pointer up, no click.
    void setExclusive(const GameObject* root);
    const GameObject* exclusive() const { return exclusive_; }
    // Whether a button takes input now.
    bool reachable(const Button* b) const;
    const ButtonFocus& focus() const { return focus_; }
    ButtonFocus& focus() { return focus_; }
    // A key the screen used this frame for something else (a row's step): it moves no focus.
    void takeKey(std::string_view key) { taken_.emplace_back(key); }

private:
    void press(int pointer, Button* b);
    void release(int pointer, Button* over, bool click);
    void handleKeys(const UiLayout& layout, const Input& input);
    void dropMissing(const UiLayout& layout);

    std::map<int, Button*> pointers_;
    // Held by a key ("key:escape") or a controller button ("pad:a").
    std::map<std::string, Button*> keys_;
    ButtonFocus focus_;
    std::vector<std::string_view> taken_;
    const Button* hovered_ = nullptr;
    const GameObject* exclusive_ = nullptr;
};

}  // namespace furrow
