#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ButtonInput.h"

namespace furrow {

class Button;
class Input;
class UiLayout;
class UiRect;

// A horizontal scroll view on an object with a UiRect (the view). A press of the mouse or a
// finger on the view or anything drawn in it, not covered by something else, drags `content`
// (a child UiRect, usually wider than the view) sideways with the pointer; on release the
// content glides on and slows down, or, with a `snapStep`, settles at the nearest stop: a whole
// number of steps from its authored place (a row of cards that comes to rest with a card in
// place). The content's edges never come inside the view, and a content narrower than the view
// keeps to its left edge. A drag longer than kDragThreshold takes the press from the button it
// began on, so a swipe over buttons clicks none of them. With stops, a wheel notch or the
// previous and next keys (a press or the keyboard's repeat of a held one) move it one stop on
// from the stop it is heading for, however fast they come; keys, like pointers, do not reach it
// under a dialog. With a `centreKey`, the card (a button among the content's children) nearest
// the middle of the view where the row is heading answers that key, so a press that follows a
// step at once takes the card the step brings.
// A game controller's focus moving onto a button in the content brings that button to the
// middle of the view.
class UiScrollRect : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr float kDragThreshold = 8.0f;  // reference units
    static constexpr float kWheelStep = 120.0f;    // reference units a wheel notch
    static constexpr float kStopSpeed = 1.0f;      // reference units per second
    // How fast it settles at a stop: the share of the way left that it goes each second.
    static constexpr float kSettleRate = 14.0f;

    UiRect* content = nullptr;
    // The share of the gliding speed left after one second; 0 stops at once on release.
    float decelerationRate = 0.135f;
    // Reference units between the stops; 0 for none (it glides).
    float snapStep = 0.0f;
    // Keys that move it one stop back (the content to the right) and on.
    std::string previousKey;
    std::string nextKey;
    // The key that presses the card the row brings to the middle ("return"); empty for none.
    std::string centreKey;

    // The content's speed, reference units per second (positive: to the right).
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // Moves one stop back or on, from the stop it is heading for.
    void previous() { step(1.0f); }
    void next() { step(-1.0f); }

    // The frame's pointers, before the buttons take them (UiSystem calls it).
    void handle(const UiLayout& layout, const Input& input, ButtonInput& buttons, float screenHeight);

    void onEnable() override;
    void onDisable() override;

private:
    static constexpr int kNoPointer = ButtonInput::kMouse - 1;

    void pickUp(const UiLayout& layout, const Input& input, float screenHeight);
    bool lands(const UiLayout& layout, glm::vec2 pointer, float screenHeight) const;
    void follow(const UiLayout& layout, const Input& input, ButtonInput& buttons, float dt);
    void glide(const UiLayout& layout, float dt);
    void settle(float dt);
    void step(float stops);
    // The row's keys; one that steps it is taken from the focus, and a focus on one of its
    // cards comes to rest (on the card it is heading for).
    void readKeys(const UiLayout& layout, const Input& input, ButtonInput& buttons);
    // The node of `button` among the content's; none when the content does not hold it.
    std::optional<size_t> cardOf(const UiLayout& layout, const Button* button) const;
    void followFocus(const UiLayout& layout, const Button* focused);
    void markCentre(const UiLayout& layout);
    // The nearest stop to `x` within the bounds.
    float stopNear(float x) const;
    // The content's place is bounded to lowest..highest (reference units).
    void bounds(const UiLayout& layout, float& lowest, float& highest) const;
    // Moves the content to `x` within the bounds; false when a bound stopped it short.
    bool moveTo(float x, const UiLayout& layout);

    int pointer_ = kNoPointer;
    glm::vec2 pressedAt_{0.0f};
    float startX_ = 0.0f;
    bool dragging_ = false;
    float velocity_ = 0.0f;
    std::optional<float> settleTo_;
    const Button* followed_ = nullptr;
    float lowest_ = 0.0f, highest_ = 0.0f;
};

}  // namespace furrow
