#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

class Button;
class Input;
class Transform;
class UiLayout;

// The focus the keyboard and a game controller move over the buttons: the d-pad or the arrow
// keys take it to the nearest focusable button that way, Tab to the next in reading order
// (Shift+Tab the one before), among those input may reach (the open dialog's own) and that can
// be seen; A or Return presses it. It is in view while the controller is the last input used,
// or once the keyboard has moved it and until a pointer is pressed (from screen to screen);
// the press that brings it into view does not move it yet. An arrow that presses a button of its own on the screen, or
// that the screen has used already this frame (a row of cards), leaves it where it is. Until
// moved, the focus rests on the screen's confirming button (the one Return presses), else on
// the largest that is no cancel, following them as the screen changes; a focused button that
// gives way to another in its place (Sound On to Sound Off) hands the focus on. Without
// focusable buttons (a level being driven) there is none.
class ButtonFocus {
public:
    // `reachable`: whether input may reach a button at all (an ad's screen takes it all).
    // `taken`: the keys the screen used this frame for something else.
    void handle(const UiLayout& layout, const Input& input, const std::function<bool(const Button*)>& reachable,
                const std::vector<std::string_view>& taken = {});
    Button* focused() const { return focused_; }
    // Whether the player sees the focus (and A or Return presses it).
    bool visible() const { return shown_ && focused_; }
    // Whether the d-pad or the keys put the focus where it is (else it rests where the screen suggests).
    bool moved() const { return moved_; }
    // Lets it come to rest again (the screen moved under it).
    void rest() { moved_ = false; }
    // The screen is gone: the focus goes, and comes to rest on the next one.
    void forget();

private:
    enum class Way { None, Up, Down, Left, Right, Next, Previous };
    struct Asked {
        Way way = Way::None;
        bool byKey = false;
    };
    bool candidate(const UiLayout& layout, size_t node) const;
    int find(const UiLayout& layout, const Button* b) const;
    // The candidate that stands where the lost focus was, or -1.
    int inPlaceOf(const UiLayout& layout) const;
    int resting(const UiLayout& layout) const;
    int toward(const UiLayout& layout, glm::vec2 direction) const;
    int inTurn(const UiLayout& layout, int by) const;
    Asked asked(const UiLayout& layout, const Input& input, const std::vector<std::string_view>& taken) const;
    void focus(const UiLayout& layout, int node);

    Button* focused_ = nullptr;
    int node_ = -1;
    // The centre of the focused button when last seen, GUI space, and its parent: a button that
    // takes its place stands beside it there (a dialog closing over the screen hands nothing on).
    glm::vec2 at_{0.0f};
    const Transform* parent_ = nullptr;
    // The d-pad or the keys put it where it is; else it rests.
    bool moved_ = false;
    // It has been in view since the controller became the last input, or the keys moved it.
    bool shown_ = false;
    // The keys moved it and no pointer has been pressed since.
    bool byKeys_ = false;
    std::function<bool(const Button*)> reachable_;
};

}  // namespace furrow
