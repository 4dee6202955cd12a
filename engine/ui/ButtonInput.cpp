/*
 * Remembers which button each pointer, key or controller button is holding, and fires the down, up
 * and click events as those holds begin and end. A frame runs through handle: buttons gone from
 * the layout are dropped, pointers press and release, the focus moves, and handleKeys then uses
 * that focus to decide who gets a key. A hold is recorded before its down event and erased before
 * its up event, so a handler that asks held sees the new state. The layout must be up to date
 * before handle runs, since hits and draw order come from it.
 */
#include "engine/ui/ButtonInput.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"

namespace furrow {

namespace {

// The keys and controller buttons that press `b`, as "key:NAME" and "pad:NAME", given the
// focused button and whether the focus is in view.
std::vector<std::string> pressers(const Button& b, const Button* focused, bool inView) {
    // A cancel button with the shortcut "x" gets both "key:x" and the back key; one whose shortcut
    // is the back key gets it once. A focused button whose shortcut is the confirm key lists that
    // key twice, and handleKeys skips the second because keys_ holds it by then.
    std::vector<std::string> out;
    if (&b == focused && inView) out.push_back("key:" + std::string(Button::kConfirmKey));
    if (!b.shortcut.empty()) out.push_back("key:" + b.shortcut);
    if (b.cancel && b.shortcut != Button::kBackKey) out.push_back("key:" + std::string(Button::kBackKey));
    if (!b.pad.empty()) out.push_back("pad:" + b.pad);
    if (b.answers(Button::kBackKey) && b.pad != Button::kPadBack) out.push_back("pad:" + std::string(Button::kPadBack));
    // Unlike the confirm key above, this does not wait for the focus to be in view.
    if (&b == focused) out.push_back("pad:" + std::string(Button::kPadConfirm));
    return out;
}

bool goesDown(const Input& input, const std::string& channel) {
    // Both prefixes are four characters long, so "key:escape" leaves "escape".
    const std::string_view name = std::string_view(channel).substr(4);
    return channel.starts_with("pad:") ? input.getPadButtonDown(name) : input.getKeyDown(name);
}

bool comesUp(const Input& input, const std::string& channel) {
    const std::string_view name = std::string_view(channel).substr(4);
    return channel.starts_with("pad:") ? input.getPadButtonUp(name) : input.getKeyUp(name);
}

// Null when nothing is hit, or when the nearest button at or above the hit node is not usable. On
// a screen 600 high, a pointer at y 100 is looked up at y 500.
Button* buttonAt(const UiLayout& layout, glm::vec2 pointer, float screenHeight) {
    // Pointer space has its origin at the bottom left; the layout is in GUI space.
    return layout.buttonOf(layout.hit({pointer.x, screenHeight - pointer.y}));
}

}  // namespace

bool ButtonInput::reachable(const Button* b) const {
    if (!exclusive_) return true;
    // The walk starts at the button's own object, so a button on the exclusive root itself counts
    // as inside.
    for (const Transform* t = &b->transform(); t; t = t->parent())
        if (&t->gameObject() == exclusive_) return true;
    return false;
}

void ButtonInput::setExclusive(const GameObject* root) {
    exclusive_ = root;
    // The ids are collected first because release erases from pointers_, which would break a loop
    // still running over it.
    std::vector<int> outside;
    for (const auto& [pointer, button] : pointers_)
        if (!reachable(button)) outside.push_back(pointer);
    for (int pointer : outside) release(pointer, nullptr, false);
    for (auto it = keys_.begin(); it != keys_.end();) {
        Button* b = it->second;
        if (reachable(b)) {
            ++it;
            continue;
        }
        it = keys_.erase(it);
        if (b->usable()) b->fire(Button::Event::PointerUp);
    }
}

// A button may be held by several pointers and keys at once; it counts as held until the last lets
// go.
bool ButtonInput::held(const Button* b) const {
    for (const auto& [pointer, button] : pointers_)
        if (button == b) return true;
    for (const auto& [key, button] : keys_)
        if (button == b) return true;
    return false;
}

void ButtonInput::forget() {
    pointers_.clear();
    keys_.clear();
    hovered_ = nullptr;
    focus_.forget();
}

void ButtonInput::press(int pointer, Button* b) {
    if (!b || !reachable(b)) return;
    pointers_[pointer] = b;
    b->fire(Button::Event::PointerDown);
}

// Does nothing for a pointer that holds no button, such as one that went down beside them.
void ButtonInput::release(int pointer, Button* over, bool click) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    Button* b = it->second;
    pointers_.erase(it);
    if (!b->usable()) return;
    b->fire(Button::Event::PointerUp);
    // Checked again because the handler of the up event may have made the button unusable.
    if (click && over == b && b->usable()) b->fire(Button::Event::Click);
}

void ButtonInput::dropMissing(const UiLayout& layout) {
    // A held button that left the layout (hidden, or its scene gone) is let go silently.
    if (pointers_.empty() && keys_.empty()) return;
    // Only addresses are compared here, so a held button that no longer exists is not
    // dereferenced. That is why this runs first in handle: the later steps call into the buttons
    // they find in the maps.
    std::set<const Button*> present;
    for (const UiLayout::Node& n : layout.nodes())
        if (n.button) present.insert(n.button);
    std::erase_if(pointers_, [&](const auto& p) { return !present.count(p.second); });
    std::erase_if(keys_, [&](const auto& k) { return !present.count(k.second); });
}

void ButtonInput::handle(const UiLayout& layout, const Input& input, float screenHeight) {
    dropMissing(layout);
    hovered_ = buttonAt(layout, input.mousePosition(), screenHeight);
    // Down comes before up, so a press and release that fall in the same frame still make a click.
    if (input.getMouseButtonDown(0)) press(kMouse, buttonAt(layout, input.mousePosition(), screenHeight));
    if (input.getMouseButtonUp(0)) release(kMouse, buttonAt(layout, input.mousePosition(), screenHeight), true);
    for (const Touch& t : input.touches()) {
        if (t.phase == TouchPhase::Began) press(t.fingerId, buttonAt(layout, t.position, screenHeight));
        if (t.phase == TouchPhase::Ended) release(t.fingerId, buttonAt(layout, t.position, screenHeight), true);
        if (t.phase == TouchPhase::Canceled) release(t.fingerId, nullptr, false);
    }
    // The focus moves before the keys are read, so handleKeys sees where it is this frame. The
    // taken keys are views, so their characters must live until this call; clearing them
    // afterwards makes each count for one frame.
    focus_.handle(
        layout, input, [this](const Button* b) { return reachable(b); }, taken_);
    taken_.clear();
    handleKeys(layout, input);
}

void ButtonInput::handleKeys(const UiLayout& layout, const Input& input) {
    // Releases come before presses, so a key let go and pressed again within a frame ends its old
    // hold before it can start a new one.
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (!comesUp(input, it->first)) {
            ++it;
            continue;
        }
        Button* b = it->second;
        it = keys_.erase(it);
        if (!b->usable()) continue;
        b->fire(Button::Event::PointerUp);
        if (b->usable()) b->fire(Button::Event::Click);
    }
    // The focus in view first, then topmost first: the last drawn button with a key that went
    // down takes it. Only what input may reach (the open dialog's own buttons) and can be seen
    // takes a key.
    if (!input.anyPressed()) return;
    const auto& nodes = layout.nodes();
    std::vector<size_t> order;
    // Later nodes are drawn over earlier ones, so counting down gives topmost first. The partition
    // then brings the focused button to the front and keeps the others in that order.
    for (size_t i = nodes.size(); i-- > 0;) order.push_back(i);
    if (focus_.visible())
        std::stable_partition(order.begin(), order.end(),
                              [&](size_t i) { return nodes[i].button == focus_.focused(); });
    std::vector<Button*> taken;
    for (size_t i : order) {
        Button* b = nodes[i].button;
        if (!b || !b->usable() || !reachable(b) || !layout.inScope(i) || !layout.visible(i)) continue;
        for (const std::string& key : pressers(*b, focus_.focused(), focus_.visible())) {
            // A key already in keys_ belongs to a button earlier in the order, or is still held
            // from before.
            if (!goesDown(input, key) || keys_.count(key)) continue;
            keys_[key] = b;
            if (std::find(taken.begin(), taken.end(), b) == taken.end()) taken.push_back(b);
        }
    }
    // Events wait until the search is over, as a handler may change the buttons it is still
    // choosing from. A button pressed by two keys at once gets one down event.
    for (Button* b : taken)
        if (b->usable()) b->fire(Button::Event::PointerDown);
}

}  // namespace furrow
