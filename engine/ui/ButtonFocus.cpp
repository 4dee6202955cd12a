/*
 * Picks the button that the controller's focus is on. On each call handle finds the focused button
 * again in the given layout, falls back to rest while the d-pad has not moved it, and asks next
 * for a target when a direction goes down. The searches accept only nodes that pass candidate,
 * which uses the reachability test that handle stores first.
 */
#include "engine/ui/ButtonFocus.h"

#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace furrow {

namespace {

struct Way {
    std::string_view button;
    glm::vec2 direction;  // GUI space: y down
};
constexpr Way kWays[] = {{"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

// Straying sideways costs twice as much as going the asked way.
constexpr float kSidewaysWeight = 2.0f;

glm::vec2 centre(const UiLayout& layout, int node) {
    const Rect& r = layout.nodes()[static_cast<size_t>(node)].rect->screenRect();
    return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
}

}  // namespace

void ButtonFocus::forget() {
    focused_ = nullptr;
    node_ = -1;
    moved_ = false;
    shown_ = false;
}

bool ButtonFocus::candidate(const UiLayout& layout, size_t node) const {
    const Button* b = layout.nodes()[node].button;
    return b && b->focusable && b->usable() && (!reachable_ || reachable_(b)) && layout.inScope(node) && layout.visible(node);
}

int ButtonFocus::find(const UiLayout& layout, const Button* b) const {
    const auto& nodes = layout.nodes();
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].button == b && candidate(layout, i)) return static_cast<int>(i);
    return -1;
}

int ButtonFocus::rest(const UiLayout& layout) const {
    const auto& nodes = layout.nodes();
    int largest = -1, first = -1;
    float largestArea = -1.0f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!candidate(layout, i)) continue;
        // A button with the Return shortcut wins at once, even if it is also a cancel.
        if (nodes[i].button->shortcut == "return") return static_cast<int>(i);
        if (first < 0) first = static_cast<int>(i);
        const Rect& r = nodes[i].rect->screenRect();
        // The strict comparison keeps the earlier of two equal areas. Cancels are left out, so
        // `first` matters only when the candidates are all cancels.
        if (!nodes[i].button->cancel && r.width * r.height > largestArea) {
            largestArea = r.width * r.height;
            largest = static_cast<int>(i);
        }
    }
    return largest >= 0 ? largest : first;
}

int ButtonFocus::next(const UiLayout& layout, std::string_view button) const {
    glm::vec2 way(0.0f);
    for (const Way& w : kWays)
        if (w.button == button) way = w.direction;
    const glm::vec2 from = centre(layout, node_);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < layout.nodes().size(); ++i) {
        if (static_cast<int>(i) == node_ || !candidate(layout, i) || layout.nodes()[i].button == focused_) continue;
        const glm::vec2 to = centre(layout, static_cast<int>(i)) - from;
        const float along = glm::dot(to, way);
        if (along <= 1.0f) continue;
        // `way` has length 1, so `along` is the distance ahead and the cross product the distance
        // sideways. Going down, an offset of (30, 40) scores 40 + 2 * 30 = 100 and loses to (0,
        // 90), which scores 90.
        const float score = along + kSidewaysWeight * std::fabs(to.x * way.y - to.y * way.x);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ButtonFocus::handle(const UiLayout& layout, const Input& input, const std::function<bool(const Button*)>& reachable) {
    reachable_ = reachable;
    // A node index holds for one layout only, so it is looked up anew on each call.
    node_ = focused_ ? find(layout, focused_) : -1;
    if (node_ < 0) {
        focused_ = nullptr;
        moved_ = false;
    }
    // focused_ and moved_ stay as they are, so a controller taken up again resumes where the d-pad
    // left the focus.
    if (input.lastDevice() != InputDevice::Gamepad) {
        shown_ = false;
        return;
    }
    if (!moved_) {
        node_ = rest(layout);
        focused_ = node_ >= 0 ? layout.nodes()[static_cast<size_t>(node_)].button : nullptr;
    }
    if (!focused_) return;
    // The press that brings the focus into view does not move it yet.
    for (const Way& w : kWays) {
        if (!shown_ || !input.getPadButtonDown(w.button)) continue;
        if (const int to = next(layout, w.button); to >= 0) {
            node_ = to;
            focused_ = layout.nodes()[static_cast<size_t>(to)].button;
            moved_ = true;
        }
        // One move per call: with two directions down, the first in kWays wins, even if it found
        // no target.
        break;
    }
    shown_ = true;
}

}  // namespace furrow
