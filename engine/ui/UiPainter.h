#pragma once
#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"

namespace furrow {

class Button;
class ButtonInput;
class Font;
class Fonts;
class Gui;
class Notices;
class UiLayout;
class UiText;

// Turns a frame's UI into a draw list: the UI objects in hierarchy order (images, texts, and a
// badge on each button that a key or a controller button presses), then the immediate-mode
// GUI's commands, deepest first.
class UiPainter {
public:
    // Which badges the buttons wear: none (a phone), the keys (a desktop), or, while a game
    // controller is the last input used, its buttons. The focus in view has a ring round it.
    enum class Hints { None, Keys, Pad };

    explicit UiPainter(Fonts& fonts) : fonts_(fonts) {}
    DrawList2D build(const UiLayout& layout, const Gui& gui, const ButtonInput& buttons, Hints hints);

    // What a button's key cap reads (its shortcut, and Esc for a cancel button; Enter for the
    // focus in view, `focused`, whose Return no other button then takes); empty for none.
    static std::string keysOf(const Button& button, const Button* focused = nullptr);
    // What its controller badge reads: A when it has the focus, else its own button, else B
    // where Escape presses it; empty for none.
    static std::string padOf(const Button& button, const Button* focused);
    // Where the key cap `label` of a button drawn at `button` goes, `scale` pixels a reference unit.
    static Rect keyCapRect(Fonts& fonts, const Rect& button, const std::string& label, float scale);
    // The notices for the player, over everything else, stacked from the top centre.
    void notices(DrawList2D& out, const Notices& notices, float screenWidth, float scale) const;

private:
    void image(DrawList2D& out, const UiLayout& layout, size_t node, const ButtonInput& buttons, bool focusRing) const;
    std::string badgeOf(const Button& button, const ButtonInput& buttons, Hints hints) const;
    void text(DrawList2D& out, const UiText& t, const Rect& box, float scale, const glm::mat3& matrix) const;
    void keyCap(DrawList2D& out, const Rect& button, const std::string& label, float scale, Hints hints) const;
    void immediate(DrawList2D& out, const Gui& gui) const;

    Fonts& fonts_;
};

}  // namespace furrow
