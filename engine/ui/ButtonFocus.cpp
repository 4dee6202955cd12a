/*
 * Moves a focus among the buttons of a laid-out screen by d-pad, arrow keys and Tab, and decides
 * whether it is in view. Each call of handle first finds the focused button again in the layout,
 * then reads what the player asks, then settles whether the focus shows, and only then places or
 * moves it. The focus rests on a default button until the player moves it. The searches share one
 * test, candidate, which uses the reachable function stored at the start of handle.
 */
#include "engine/ui/ButtonFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace furrow {

namespace {

struct Direction {
    std::string_view name;  // the d-pad's button and the arrow key alike
    glm::vec2 way;          // GUI space: y down
};
// The order is tied to Way: asked turns index + 1 into a Way and handle subtracts 1 to get back
// here, so a new order here needs the same in Way.
constexpr Direction kDirections[] = {{"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

constexpr std::string_view kNextKey = "tab";

// A button in the focused one's beam (its span across the way asked) comes before any outside
// it; within a beam the nearest, and of two alike the one more in line. Outside, straying
// sideways costs twice as much as going the asked way.
constexpr float kOutsideBeam = 1.0e6f;
constexpr float kSidewaysWeight = 2.0f;
// Inside the beam, a button 100 away and 40 off the line scores 100 + 10 = 110 and loses to one
// 105 straight ahead.
constexpr float kInLineWeight = 0.25f;

glm::vec2 centre(const UiLayout& layout, int node) {
    return layout.nodes()[static_cast<size_t>(node)].rect->screenRect().center();
}

bool pointerPressed(const Input& input) {
    if (input.getMouseButtonDown(0) || input.getMouseButtonDown(1)) return true;
    return std::any_of(input.touches().begin(), input.touches().end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

// Whether a button the player can press now answers the key itself.
bool answered(const UiLayout& layout, std::string_view key, const std::function<bool(const Button*)>& reachable) {
    // Does not ask for focusable, unlike candidate: a button that never takes the focus still
    // answers its own key.
    const auto& nodes = layout.nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Button* b = nodes[i].button;
        if (b && b->answers(key) && b->usable() && (!reachable || reachable(b)) && layout.inScope(i) &&
            layout.visible(i))
            return true;
    }
    return false;
}

}  // namespace

void ButtonFocus::forget() {
    // With no focused button and moved_ false, the next handle that shows the focus starts from
    // the resting button.
    focused_ = nullptr;
    node_ = -1;
    moved_ = false;
    shown_ = false;
    // A player who moves it with the keys finds it on the next screen too.
}

bool ButtonFocus::candidate(const UiLayout& layout, size_t node) const {
    const Button* b = layout.nodes()[node].button;
    return b && b->focusable && b->usable() && (!reachable_ || reachable_(b)) && layout.inScope(node) &&
           layout.visible(node);
}

int ButtonFocus::find(const UiLayout& layout, const Button* b) const {
    const auto& nodes = layout.nodes();
    // Node indices may differ from one layout to the next, so the button is found by its pointer.
    // That pointer is only compared; what is asked of the button goes through the layout's node.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].button == b && candidate(layout, i)) return static_cast<int>(i);
    return -1;
}

// When the focused button is gone, another under the same parent that covers its last centre
// inherits the focus, as when one button is swapped for another on the same spot.
int ButtonFocus::inPlaceOf(const UiLayout& layout) const {
    for (size_t i = 0; i < layout.nodes().size(); ++i) {
        const UiLayout::Node& n = layout.nodes()[i];
        if (candidate(layout, i) && n.button->transform().parent() == parent_ && n.rect->screenRect().contains(at_))
            return static_cast<int>(i);
    }
    return -1;
}

// The button on the confirm key wins outright, then the largest that is not a cancel, the earlier
// of two equal ones. The first candidate is the fallback when all are cancels; -1 means there is
// none.
int ButtonFocus::resting(const UiLayout& layout) const {
    const auto& nodes = layout.nodes();
    int largest = -1, first = -1;
    float largestArea = -1.0f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!candidate(layout, i)) continue;
        if (nodes[i].button->shortcut == Button::kConfirmKey) return static_cast<int>(i);
        if (first < 0) first = static_cast<int>(i);
        const Rect& r = nodes[i].rect->screenRect();
        if (!nodes[i].button->cancel && r.width * r.height > largestArea) {
            largestArea = r.width * r.height;
            largest = static_cast<int>(i);
        }
    }
    return largest >= 0 ? largest : first;
}

int ButtonFocus::toward(const UiLayout& layout, glm::vec2 way) const {
    const Rect& fromRect = layout.nodes()[static_cast<size_t>(node_)].rect->screenRect();
    const glm::vec2 from = fromRect.center();
    // The axis across the way asked, made positive so that the widths and heights multiplied by it
    // below stay positive.
    const glm::vec2 side(std::fabs(way.y), std::fabs(way.x));
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < layout.nodes().size(); ++i) {
        if (static_cast<int>(i) == node_ || !candidate(layout, i) || layout.nodes()[i].button == focused_) continue;
        const Rect& toRect = layout.nodes()[i].rect->screenRect();
        const glm::vec2 to = toRect.center() - from;
        const float along = glm::dot(to, way);
        // Its middle lies past the focused button's edge that way.
        if (along <= std::max(1.0f, 0.5f * std::fabs(glm::dot(glm::vec2(fromRect.width, fromRect.height), way))))
            continue;
        const float sideways = std::fabs(glm::dot(to, side));
        const float halves = 0.5f *
                             glm::dot(glm::vec2(fromRect.width + toRect.width, fromRect.height + toRect.height), side);
        // Negative when the two spans overlap. Going down between 100 by 40 buttons, one 60 below
        // and 30 aside has 30 - 100 = -70 and scores 60 + 7.5 = 67.5. One 50 below and 150 aside
        // has 50, so it scores over a million and loses though its row is nearer.
        const float outside = sideways - halves;
        const float score = outside >= 0.0f ? kOutsideBeam + along + kSidewaysWeight * sideways
                                            : along + kInLineWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int ButtonFocus::inTurn(const UiLayout& layout, int by) const {
    std::vector<int> order;
    for (size_t i = 0; i < layout.nodes().size(); ++i)
        if (candidate(layout, i)) order.push_back(static_cast<int>(i));
    if (order.empty()) return -1;
    // Reading order: rows from the top, each from the left. A button joins the row above while
    // its centre lies within the upper half of that row's first button.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return centre(layout, a).y < centre(layout, b).y; });
    std::vector<float> row(order.size());
    float rowEnd = -std::numeric_limits<float>::max(), rowTop = 0.0f;
    for (size_t k = 0; k < order.size(); ++k) {
        const Rect& r = layout.nodes()[static_cast<size_t>(order[k])].rect->screenRect();
        // A first button centred at y = 100 and 40 high sets rowEnd to 120: a centre at 115 joins
        // its row, one at 125 opens the next. rowEnd starts at the lowest float so that the first
        // button opens a row.
        if (r.center().y > rowEnd) {
            rowTop = r.center().y;
            rowEnd = rowTop + 0.5f * r.height;
        }
        row[k] = rowTop;
    }
    std::vector<size_t> index(order.size());
    for (size_t k = 0; k < index.size(); ++k) index[k] = k;
    // Sorts indices, not order itself, because row[k] belongs to order[k]. Buttons of one row hold
    // the same copied rowTop, so comparing the floats exactly works.
    std::sort(index.begin(), index.end(), [&](size_t a, size_t b) {
        return row[a] != row[b] ? row[a] < row[b] : centre(layout, order[a]).x < centre(layout, order[b]).x;
    });
    const auto n = static_cast<int>(index.size());
    int at = 0;
    for (int k = 0; k < n; ++k)
        if (order[index[static_cast<size_t>(k)]] == node_) at = k;
    // The second + n handles a step back from the start: at 0, by -1 and n = 3 give -1, then 2,
    // the last button.
    return order[index[static_cast<size_t>(((at + by) % n + n) % n)]];
}

ButtonFocus::Asked ButtonFocus::asked(const UiLayout& layout, const Input& input,
                                      const std::vector<std::string_view>& taken) const {
    // The d-pad comes first and skips the checks made for arrows below, which leave alone a key
    // that is taken or that a pressable button answers.
    for (const Direction& d : kDirections)
        if (input.getPadButtonDown(d.name)) return {static_cast<Way>(&d - kDirections + 1), false};
    if (input.getKeyDownOrRepeat(kNextKey))
        return {input.getKey("left-shift") || input.getKey("right-shift") ? Way::Previous : Way::Next, true};
    for (const Direction& d : kDirections) {
        if (!input.getKeyDownOrRepeat(d.name) || std::find(taken.begin(), taken.end(), d.name) != taken.end()) continue;
        if (!answered(layout, d.name, reachable_)) return {static_cast<Way>(&d - kDirections + 1), true};
    }
    return {};
}

void ButtonFocus::focus(const UiLayout& layout, int node) {
    node_ = node;
    focused_ = node >= 0 ? layout.nodes()[static_cast<size_t>(node)].button : nullptr;
    if (!focused_) return;
    // Kept for inPlaceOf, which needs them once the button itself has left the layout.
    at_ = centre(layout, node);
    parent_ = focused_->transform().parent();
}

void ButtonFocus::handle(const UiLayout& layout, const Input& input,
                         const std::function<bool(const Button*)>& reachable,
                         const std::vector<std::string_view>& taken) {
    reachable_ = reachable;
    if (focused_) {
        const int node = find(layout, focused_);
        // inPlaceOf runs before focus overwrites the remembered centre and parent. If it finds
        // nothing either, the focus counts as unmoved and goes back to resting.
        focus(layout, node >= 0 ? node : inPlaceOf(layout));
        if (!focused_) moved_ = false;
    }
    const Asked ask = asked(layout, input, taken);
    // Comes before the key test, so a focus key in the same call as a click still brings the focus
    // into view.
    if (pointerPressed(input)) byKeys_ = false;
    // Keys that find nothing to focus (arrows driving a level) do not bring the focus into view.
    if (ask.byKey && resting(layout) >= 0) byKeys_ = true;
    if (input.lastDevice() != InputDevice::Gamepad && !byKeys_) {
        shown_ = false;
        return;
    }
    // Chosen anew on each call until the player moves it, so the focus follows when the layout's
    // default changes.
    if (!moved_) focus(layout, resting(layout));
    if (!focused_) return;
    // The press that brings the focus into view does not move it yet.
    if (shown_ && ask.way != Way::None) {
        int to = -1;
        if (ask.way == Way::Next || ask.way == Way::Previous) {
            to = inTurn(layout, ask.way == Way::Next ? 1 : -1);
        } else {
            to = toward(layout, kDirections[static_cast<int>(ask.way) - 1].way);
        }
        if (to >= 0 && to != node_) {
            focus(layout, to);
            moved_ = true;
        }
    }
    shown_ = true;
}

}  // namespace furrow
