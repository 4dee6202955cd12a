#pragma once
#include <functional>
#include <string_view>

namespace furrow {

class Button;
class Input;
class UiLayout;

// The focus a game controller moves over the buttons: the d-pad takes it to the nearest
// focusable button that way, among those input may reach (the open dialog's own) and that can
// be seen; A presses it. While the controller is the last input used and the d-pad has not
// moved it, the focus rests on the screen's confirming button (the one Return presses), else on
// the largest that is no cancel, following them as the screen changes. Without focusable
// buttons (a level being driven) there is none.
class ButtonFocus {
public:
    // `reachable`: whether input may reach a button at all (an ad's screen takes it all).
    void handle(const UiLayout& layout, const Input& input, const std::function<bool(const Button*)>& reachable);
    Button* focused() const { return focused_; }
    // Whether the d-pad put the focus where it is (else it rests where the screen suggests).
    bool moved() const { return moved_; }
    void forget();

private:
    bool candidate(const UiLayout& layout, size_t node) const;
    int find(const UiLayout& layout, const Button* b) const;
    int rest(const UiLayout& layout) const;
    int next(const UiLayout& layout, std::string_view direction) const;

    Button* focused_ = nullptr;
    int node_ = -1;
    // The d-pad put it where it is; else it rests.
    bool moved_ = false;
    // It has been in view since the controller became the last input.
    bool shown_ = false;
    std::function<bool(const Button*)> reachable_;
};

}  // namespace furrow
