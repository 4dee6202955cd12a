/*
 * Scrolls a row of content sideways inside its view by changing content->position.x, in reference
 * units. Each call of handle takes the bounds first, since stopNear clamps to them, then lets one
 * source steer: a held pointer, else the wheel, else keys and focus. With no pointer held, the row
 * then eases to the stop in settleTo_ or, without one, glides on with velocity_. The layout passed
 * in still shows the row where it was laid out, so markCentre adds the distance moved since.
 */
#include "engine/ui/UiScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonInput.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace furrow {

void UiScrollRect::describe(ComponentRegistry& registry) {
    registry.add<UiScrollRect>("UiScrollRect")
        .field("content", &UiScrollRect::content)
        .field("decelerationRate", &UiScrollRect::decelerationRate)
        .field("snapStep", &UiScrollRect::snapStep)
        .field("previousKey", &UiScrollRect::previousKey, Input::isKnownKey, "key")
        .field("nextKey", &UiScrollRect::nextKey, Input::isKnownKey, "key")
        .field("centreKey", &UiScrollRect::centreKey, Input::isKnownKey, "key")
        .operation("previous", &UiScrollRect::previous)
        .operation("next", &UiScrollRect::next);
}

namespace {

// How fast the measured drag speed follows the pointer's, per second.
constexpr float kVelocityFollow = 10.0f;
constexpr float kBoundTolerance = 1e-4f;

const Touch* touchOf(const Input& input, int finger) {
    for (const Touch& t : input.touches())
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// The node `rect` was laid out as; none while it is not laid out.
std::optional<size_t> nodeOf(const UiLayout& layout, const UiRect* rect) {
    const auto& nodes = layout.nodes();
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].rect == rect) return i;
    return std::nullopt;
}

}  // namespace

void UiScrollRect::onEnable() { engine().get<UiSystem>().add(*this); }

void UiScrollRect::onDisable() {
    engine().get<UiSystem>().remove(*this);
    // A disabled row forgets its pointer, drag and target, so that enabling it again does not
    // carry on a press that may have ended meanwhile.
    pointer_ = kNoPointer;
    dragging_ = false;
    velocity_ = 0.0f;
    settleTo_.reset();
}

void UiScrollRect::handle(const UiLayout& layout, const Input& input, ButtonInput& buttons, float screenHeight) {
    // The functions called from here dereference the UiRect and the content unchecked, so this
    // test has to stay first.
    if (!content || !isActiveAndEnabled() || !gameObject().getComponent<UiRect>()) return;
    const float dt = engine().time().unscaledDeltaTime;
    bounds(layout, lowest_, highest_);
    if (pointer_ == kNoPointer) pickUp(layout, input, screenHeight);
    if (pointer_ != kNoPointer) {
        follow(layout, input, buttons, dt);
    } else if (const glm::vec2 wheel = input.mouseScrollDelta();
               wheel != glm::vec2(0.0f) && lands(layout, input.mousePosition(), screenHeight)) {
        // Either wheel axis scrolls the row; turning away from the player moves it left.
        velocity_ = 0.0f;
        const float notches = wheel.y + wheel.x;
        if (snapStep > 0.0f) {
            step(-notches);
        } else {
            moveTo(content->position.x - notches * kWheelStep, layout);
        }
    } else {
        readKeys(layout, input, buttons);
        // Only a focus the player moved: a resting one goes where the row already is.
        followFocus(layout, buttons.focus().moved() ? buttons.focus().focused() : nullptr);
    }
    if (pointer_ == kNoPointer) {
        if (settleTo_) {
            settle(dt);
        } else {
            glide(layout, dt);
        }
    }
    markCentre(layout);
}

void UiScrollRect::markCentre(const UiLayout& layout) {
    if (centreKey.empty()) return;
    const std::optional<size_t> c = nodeOf(layout, content);
    if (!c) return;
    const auto& nodes = layout.nodes();
    const Rect& view = gameObject().getComponent<UiRect>()->layoutRect();
    const float middle = view.x + 0.5f * view.width;
    // How far the content has to go from where it was laid out this frame, in pixels.
    const float ahead = ((settleTo_ ? *settleTo_ : content->position.x) - nodes[*c].inputs.position.x) * layout.scale();
    // Laid out at -100 and settling to -300 at scale 1.5, `ahead` is -300 pixels, so the key goes
    // to the card that will be in the middle at rest.
    Button* nearest = nullptr;
    float best = 0.0f;
    for (size_t i = *c + 1; i < nodes[*c].subtreeEnd; i = nodes[i].subtreeEnd) {
        Button* b = nodes[i].button;
        if (!b) continue;
        const Rect& r = nodes[i].rect->layoutRect();
        const float off = std::fabs(r.x + 0.5f * r.width + ahead - middle);
        if (!nearest || off < best) {
            nearest = b;
            best = off;
        }
        if (b->shortcut == centreKey) b->shortcut.clear();
    }
    if (nearest) nearest->shortcut = centreKey;
}

void UiScrollRect::readKeys(const UiLayout& layout, const Input& input, ButtonInput& buttons) {
    const std::optional<size_t> view = nodeOf(layout, gameObject().getComponent<UiRect>());
    if (!view || !layout.inScope(*view)) return;
    for (const auto& [key, stops] :
         {std::pair{std::string_view(previousKey), 1.0f}, std::pair{std::string_view(nextKey), -1.0f}}) {
        if (key.empty() || !input.getKeyDownOrRepeat(key)) continue;
        step(stops);
        buttons.takeKey(key);
        if (buttons.focus().moved() && cardOf(layout, buttons.focus().focused())) buttons.focus().rest();
    }
}

std::optional<size_t> UiScrollRect::cardOf(const UiLayout& layout, const Button* button) const {
    const std::optional<size_t> c = nodeOf(layout, content);
    if (!c || !button) return std::nullopt;
    const auto& nodes = layout.nodes();
    for (size_t i = *c; i < nodes[*c].subtreeEnd; ++i)
        if (nodes[i].button == button) return i;
    return std::nullopt;
}

void UiScrollRect::followFocus(const UiLayout& layout, const Button* focused) {
    // Acts once per change, so the player can scroll away from a button that still has the focus.
    // handle passes null for a resting focus, which clears followed_ and lets the same button be
    // followed again later.
    if (focused == followed_) return;
    followed_ = focused;
    const std::optional<size_t> card = cardOf(layout, focused);
    if (!card) return;
    // The focused button comes to the middle of the view (with stops, the stop nearest that).
    const Rect& view = gameObject().getComponent<UiRect>()->layoutRect();
    const Rect& shown = layout.nodes()[*card].rect->screenRect();
    // With the view's middle at 600 pixels, the button's at 900 and scale 1.5, the content moves
    // by -200 units.
    const float target = content->position.x +
                         ((view.x + 0.5f * view.width) - (shown.x + 0.5f * shown.width)) / layout.scale();
    velocity_ = 0.0f;
    if (snapStep > 0.0f) {
        settleTo_ = stopNear(target);
    } else {
        moveTo(target, layout);
    }
}

void UiScrollRect::bounds(const UiLayout& layout, float& lowest, float& highest) const {
    const Rect& px = gameObject().getComponent<UiRect>()->layoutRect();
    const float scale = layout.scale();
    const Rect view{px.x / scale, px.y / scale, px.width / scale, px.height / scale};
    // The content's left edge moves one for one with its position.
    const Rect placed = UiLayout::place(*content, view);
    // `highest` puts the left edges together, `lowest` the right ones. View 600 wide, content 1000
    // wide and at position -50 with its edge 50 left of the view's: highest 0, lowest -400.
    // Content narrower than the view gets lowest = highest and cannot move.
    highest = content->position.x + view.x - placed.x;
    lowest = std::min(highest, highest + view.width - placed.width);
}

// Needs snapStep above zero and bounds already taken. With a step of 120 and bounds -400 to 0,
// -170 rounds to -120, while -430 rounds to -480 and is clamped to -400, so an end need not be a
// multiple.
float UiScrollRect::stopNear(float x) const {
    return std::clamp(std::round(x / snapStep) * snapStep, lowest_, highest_);
}

void UiScrollRect::step(float stops) {
    if (!content || snapStep <= 0.0f) return;
    velocity_ = 0.0f;
    // Counts from the stop still being approached, so quick presses add up: on the way to -120
    // with a snapStep of 120, another step of -1 aims at -240.
    const float from = settleTo_ ? *settleTo_ : stopNear(content->position.x);
    settleTo_ = stopNear(from + stops * snapStep);
}

void UiScrollRect::settle(float dt) {
    const float x = content->position.x;
    const float left = *settleTo_ - x;
    if (std::fabs(left) < 0.5f) {
        content->position.x = *settleTo_;
        settleTo_.reset();
        return;
    }
    content->position.x = x + left * std::min(1.0f, dt * kSettleRate);
}

bool UiScrollRect::lands(const UiLayout& layout, glm::vec2 pointer, float screenHeight) const {
    const int hit = layout.hit({pointer.x, screenHeight - pointer.y});
    if (hit < 0) return false;
    const std::optional<size_t> view = nodeOf(layout, gameObject().getComponent<UiRect>());
    // Descendants follow their node directly in the list, so anything hit inside the view, buttons
    // included, lies in this range.
    return view && static_cast<size_t>(hit) >= *view && static_cast<size_t>(hit) < layout.nodes()[*view].subtreeEnd;
}

void UiScrollRect::pickUp(const UiLayout& layout, const Input& input, float screenHeight) {
    auto take = [&](int pointer, glm::vec2 at) {
        if (pointer_ != kNoPointer || !lands(layout, at, screenHeight)) return;
        pointer_ = pointer;
        pressedAt_ = at;
        startX_ = content->position.x;
        velocity_ = 0.0f;
        settleTo_.reset();
    };
    if (input.getMouseButtonDown(0)) take(ButtonInput::kMouse, input.mousePosition());
    for (const Touch& t : input.touches())
        if (t.phase == TouchPhase::Began) take(t.fingerId, t.position);
}

void UiScrollRect::follow(const UiLayout& layout, const Input& input, ButtonInput& buttons, float dt) {
    glm::vec2 at = input.mousePosition();
    bool released = !input.getMouseButton(0);
    if (pointer_ != ButtonInput::kMouse) {
        const Touch* t = touchOf(input, pointer_);
        released = !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
        if (t) at = t->position;
    }
    // Measured from the press and not added up frame by frame, so a drag past a bound builds up no
    // error: the row lines up with the pointer again when it comes back.
    const float offset = (at.x - pressedAt_.x) / layout.scale();
    // Below the threshold the press stays with the button under it; past it, cancel gives that
    // press up, so that a drag does not also click.
    if (!dragging_ && std::fabs(offset) >= kDragThreshold) {
        dragging_ = true;
        buttons.cancel(pointer_);
    }
    if (dragging_) {
        const float before = content->position.x;
        moveTo(startX_ + offset, layout);
        // Uses the clamped position, so a row held against its bound measures no speed.
        const float speed = dt > 0.0f ? (content->position.x - before) / dt : 0.0f;
        // At dt 0.02 a fifth of the gap is closed each frame, which smooths jitter out of the
        // release speed.
        velocity_ += (speed - velocity_) * std::min(1.0f, dt * kVelocityFollow);
    }
    if (!released) return;
    if (!dragging_) velocity_ = 0.0f;
    pointer_ = kNoPointer;
    dragging_ = false;
    // Released, it comes to rest at the stop nearest where the pointer left it.
    if (snapStep > 0.0f) {
        velocity_ = 0.0f;
        settleTo_ = stopNear(content->position.x);
    }
}

void UiScrollRect::glide(const UiLayout& layout, float dt) {
    // The rate is the share of speed left after one second, whatever the frame rate: 0.25 leaves
    // half after 0.5 s.
    velocity_ *= std::pow(decelerationRate, dt);
    // moveTo is skipped once the row is too slow, and returns false when a bound cuts the move
    // short; either way the glide ends.
    if (std::fabs(velocity_) < kStopSpeed || !moveTo(content->position.x + velocity_ * dt, layout)) velocity_ = 0.0f;
}

bool UiScrollRect::moveTo(float x, const UiLayout& layout) {
    float lowest = 0.0f, highest = 0.0f;
    bounds(layout, lowest, highest);
    content->position.x = std::clamp(x, lowest, highest);
    return std::fabs(content->position.x - x) <= kBoundTolerance;
}

}  // namespace furrow
