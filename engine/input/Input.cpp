/*
 * Turns device reports into a picture of keys, buttons, axes and touches that holds for a frame.
 * Presses, releases, repeats and touches wait in a queue; takeEvents clears the previous frame's
 * edges, applies at most one event per channel and leaves the rest for later calls, so a press and
 * release that arrive together are still seen one after the other. Pad sticks, triggers and the
 * mouse position skip the queue and change at once. The getters read the resulting sets, and an
 * axis combines eased keys with device values unless holdAxis overrides it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Contract.h"
#include "engine/core/Engine.h"

namespace furrow {

namespace {

// Keyboard axes ease towards their target like a hand on a key: full in a third of a second.
constexpr float kAxisSensitivity = 3.0f;
// Applies when the target is 0, so it sets how fast an axis falls back after its keys are let go.
constexpr float kAxisGravity = 3.0f;
// Mouse axes are the frame's movement times this: 30 units to the right read as 3.0, with no
// clamping to 1.
constexpr float kMouseAxisScale = 0.1f;

// Single letters and digits are not listed, as isKnownKey accepts them by their range.
const char* const kNamedKeys[] = {
    "space",       "escape",    "return",     "tab",      "backspace", "delete", "insert", "home",
    "end",         "page-up",   "page-down",  "up",       "down",      "left",   "right",  "left-shift",
    "right-shift", "left-ctrl", "right-ctrl", "left-alt", "right-alt", "f1",     "f2",     "f3",
    "f4",          "f5",        "f6",         "f7",       "f8",        "f9",     "f10",    "f11",
    "f12",         "minus",     "equals",     "comma",    "period"};

// The keys of the two key axes: arrows and WASD.
struct AxisKeys {
    std::string_view axis;
    std::string_view negative[2];
    std::string_view positive[2];
};
// keyTarget passes these names to getKey, so each must satisfy isKnownKey or the contract there
// trips.
constexpr AxisKeys kAxisKeys[] = {{"Horizontal", {"left", "a"}, {"right", "d"}},
                                  {"Vertical", {"down", "s"}, {"up", "w"}}};

// Null for an axis without keys, such as "Mouse X"; callers test for it.
const AxisKeys* keysOf(std::string_view axis) {
    for (const AxisKeys& k : kAxisKeys)
        if (k.axis == axis) return &k;
    return nullptr;
}

// Moves by rate times dt: at dt 0.1 a held key takes the value from 0 to 0.3, 0.6, 0.9 and then 1.
// From -0.6 with target 1, the same call first drops to 0 and returns 0.3.
float easeTowards(float value, float target, float dt) {
    if (target != 0.0f && value * target < 0.0f) value = 0.0f;  // reversing snaps through zero
    const float rate = target == 0.0f ? kAxisGravity : kAxisSensitivity;
    const float step = rate * dt;
    // Landing exactly on the target keeps the value from swinging around it and lets a released
    // axis compare equal to 0 in axisInUse.
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// Some of these are key names too ("a", "up"), so pad buttons have their own sets and a "pad:"
// channel prefix.
const char* const kPadButtons[] = {"a",  "b",  "x",  "y",  "back", "guide", "start", "lb",
                                   "rb", "ls", "rs", "up", "down", "left",  "right"};

}  // namespace

bool Input::isKnownPadButton(std::string_view name) {
    return std::any_of(std::begin(kPadButtons), std::end(kPadButtons), [&](const char* b) { return name == b; });
}

bool Input::isKnownKey(std::string_view name) {
    // Lower case only: "a" is a key, "A" is not.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) return true;
    return std::any_of(std::begin(kNamedKeys), std::end(kNamedKeys), [&](const char* k) { return name == k; });
}

bool Input::isKnownAxis(std::string_view name) {
    return name == "Horizontal" || name == "Vertical" || name == "Mouse X" || name == "Mouse Y";
}

namespace {

// A name that code asks about and no key, button or axis has is a misspelling: it would read as
// never pressed. Names from data (a scene's shortcut, a script's key) are checked as they are
// read. Each gives the name back once it is known.
std::string_view key(std::string_view name) {
    FURROW_CONTRACT(Input::isKnownKey(name), "no key is named \"" + std::string(name) + "\"");
    return name;
}

std::string_view padButton(std::string_view name) {
    FURROW_CONTRACT(Input::isKnownPadButton(name), "no gamepad button is named \"" + std::string(name) + "\"");
    return name;
}

std::string_view axis(std::string_view name) {
    FURROW_CONTRACT(Input::isKnownAxis(name), "no axis is named \"" + std::string(name) + "\"");
    return name;
}

}  // namespace

// held_ lasts from press to release; down_ and up_ last until the next takeEvents.
bool Input::getKey(std::string_view name) const { return held_.contains(key(name)); }
bool Input::getKeyDown(std::string_view name) const { return down_.contains(key(name)); }
bool Input::getKeyUp(std::string_view name) const { return up_.contains(key(name)); }
// getKeyDown runs first and checks the name, so repeated_ can be asked without a second check.
bool Input::getKeyDownOrRepeat(std::string_view name) const { return getKeyDown(name) || repeated_.contains(name); }
bool Input::getPadButton(std::string_view name) const { return padHeld_.contains(padButton(name)); }
bool Input::getPadButtonDown(std::string_view name) const { return padDown_.contains(padButton(name)); }
bool Input::getPadButtonUp(std::string_view name) const { return padUp_.contains(padButton(name)); }
bool Input::getMouseButton(int button) const { return mouseHeld_.count(button) > 0; }
bool Input::getMouseButtonDown(int button) const { return mouseDown_.count(button) > 0; }
bool Input::getMouseButtonUp(int button) const { return mouseUp_.count(button) > 0; }

float Input::getAxis(std::string_view name) const {
    // A held axis wins over keys and devices, and its value is returned as given, without the
    // clamp that setDeviceAxis applies.
    if (auto it = heldAxes_.find(axis(name)); it != heldAxes_.end()) return it->second;
    if (name == "Horizontal") return combined(name, horizontal_);
    if (name == "Vertical") return combined(name, vertical_);
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
    return 0.0f;
}

// Leaves out the keys and the name check: an axis no device has set reads as 0.
float Input::deviceAxis(std::string_view name) const {
    if (auto it = heldAxes_.find(name); it != heldAxes_.end()) return it->second;
    auto it = deviceAxes_.find(name);
    return it == deviceAxes_.end() ? 0.0f : it->second;
}

// The key test catches a value of 0 with keys down, as when left and right are held together and
// cancel out.
bool Input::axisInUse(std::string_view name) const { return getAxis(name) != 0.0f || anyKeyOf(name); }

std::vector<Touch> Input::touchesAndMouse() const {
    std::vector<Touch> all = touches_;
    const glm::vec2 at = mousePosition_;
    // On a phone, pressMouse has already made button 0 a touch, so these sets stay empty for it
    // and the finger is not added twice.
    if (getMouseButtonDown(0)) {
        all.push_back({kMouseFinger, at, glm::vec2(0.0f), TouchPhase::Began});
    } else if (getMouseButtonUp(0)) {
        all.push_back({kMouseFinger, at, mouseDelta_, TouchPhase::Ended});
    } else if (getMouseButton(0)) {
        all.push_back({kMouseFinger, at, mouseDelta_,
                       mouseDelta_ == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved});
    }
    return all;
}

float Input::combined(std::string_view name, float keys) const {
    auto it = deviceAxes_.find(name);
    // The larger magnitude wins and keys win a tie: keys at 0.5 and a stick at -0.8 give -0.8.
    if (it == deviceAxes_.end() || std::fabs(it->second) <= std::fabs(keys)) return keys;
    return it->second;
}

void Input::setDeviceAxis(std::string_view name, float value) {
    deviceAxes_[std::string(name)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::pressPadButton(std::string_view name) { queue({Event::Kind::PadDown, "pad:" + std::string(name)}); }
void Input::releasePadButton(std::string_view name) { queue({Event::Kind::PadUp, "pad:" + std::string(name)}); }

void Input::padStick(float x) {
    padStick_ = std::clamp(x, -1.0f, 1.0f);
    // A centred stick does not count as use, so an idle pad does not take over from the keyboard.
    if (padStick_ != 0.0f) lastDevice_ = InputDevice::Gamepad;
    padAxes();
}

void Input::padTrigger(bool right, float value) {
    (right ? padRightTrigger_ : padLeftTrigger_) = std::clamp(value, 0.0f, 1.0f);
    if (value > 0.0f) lastDevice_ = InputDevice::Gamepad;
    padAxes();
}

void Input::padRemoved() {
    for (const std::string& b : padHeld_) padUp_.insert(b);
    padHeld_.clear();
    // A press still waiting would otherwise mark a button as held with no pad left to release it.
    std::erase_if(events_,
                  [](const Event& e) { return e.kind == Event::Kind::PadDown || e.kind == Event::Kind::PadUp; });
    padStick_ = padLeftTrigger_ = padRightTrigger_ = 0.0f;
    // Must follow the resets: with no button held and stick and triggers at 0, it sets both device
    // axes to 0.
    padAxes();
}

void Input::padAxes() {
    float dpad = 0.0f;
    if (getPadButton("right")) dpad += 1.0f;
    if (getPadButton("left")) dpad -= 1.0f;
    setDeviceAxis("Horizontal", padStick_ != 0.0f ? padStick_ : dpad);
    setDeviceAxis("Vertical", padRightTrigger_ - padLeftTrigger_);
}

void Input::applyPad(const Event& e) {
    const std::string button = e.channel.substr(4);
    if (e.kind == Event::Kind::PadDown) {
        // insert succeeds only for a button that was up, so a second press without a release makes
        // no second edge. Keys and mouse buttons work the same way in apply.
        if (padHeld_.insert(button).second) padDown_.insert(button);
    } else if (padHeld_.erase(button)) {
        padUp_.insert(button);
    }
    lastDevice_ = InputDevice::Gamepad;
    if (button == "left" || button == "right") padAxes();
}

// The channel decides what can share a frame: "key:a" and "key:d" go down together, while two
// events on "key:a" take two calls of takeEvents.
void Input::pressKey(std::string_view name) { queue({Event::Kind::KeyDown, "key:" + std::string(name)}); }
void Input::releaseKey(std::string_view name) { queue({Event::Kind::KeyUp, "key:" + std::string(name)}); }

void Input::repeatKey(std::string_view name) {
    std::string channel = "key:" + std::string(name);
    auto last = std::find_if(events_.rbegin(), events_.rend(), [&](const Event& e) { return e.channel == channel; });
    // With one event per channel taken at a time, repeats that come faster than frames would pile
    // up and hold back the key's release. One waiting repeat is enough.
    if (last != events_.rend() && last->kind == Event::Kind::KeyRepeat) return;
    queue({Event::Kind::KeyRepeat, std::move(channel)});
}

void Input::holdAxis(std::string_view name, std::optional<float> value) {
    if (value) {
        heldAxes_[std::string(name)] = *value;
    } else if (auto it = heldAxes_.find(name); it != heldAxes_.end()) {
        // No value hands the axis back to keys and devices; letting go of an axis that is not held
        // does nothing.
        heldAxes_.erase(it);
    }
}

bool Input::mouseIsTouch() const { return engine_.platform().kind == PlatformKind::Phone; }

void Input::pressMouse(int button, glm::vec2 position) {
    if (button == 0 && mouseIsTouch()) {
        mousePosition_ = position;
        // Lets moveMouse report moves as touches only while the button is down.
        mouseTouching_ = true;
        return touch(TouchPhase::Began, kMouseFinger, position);
    }
    queue({Event::Kind::MouseDown, "mouse:" + std::to_string(button), button, position});
}

void Input::releaseMouse(int button, glm::vec2 position) {
    if (button == 0 && mouseIsTouch()) {
        mousePosition_ = position;
        // After releaseAll the flag is off, so the late release of that press sends no Ended.
        if (mouseTouching_) touch(TouchPhase::Ended, kMouseFinger, position);
        mouseTouching_ = false;
        return;
    }
    queue({Event::Kind::MouseUp, "mouse:" + std::to_string(button), button, position});
}

void Input::moveMouse(glm::vec2 position) {
    mousePosition_ = position;
    if (mouseTouching_) touch(TouchPhase::Moved, kMouseFinger, position);
}

void Input::touch(TouchPhase phase, int fingerId, glm::vec2 position) {
    std::string channel = "touch:" + std::to_string(fingerId);
    if (phase == TouchPhase::Moved) {
        // A move behind another move of the same finger, not yet taken, replaces it: a frame
        // sees where the finger is now, however many moves the device reported.
        auto last = std::find_if(events_.rbegin(), events_.rend(),
                                 [&](const Event& e) { return e.channel == channel; });
        // Only the finger's newest event is looked at, so a move is never merged back across a
        // Began or Ended and their order holds.
        if (last != events_.rend() && last->phase == TouchPhase::Moved) {
            last->position = position;
            return;
        }
    }
    queue({Event::Kind::Touch, std::move(channel), fingerId, position, phase});
}

void Input::releaseAll() {
    // Dropped first, as a press still waiting would mark its key as held again at the next
    // takeEvents.
    events_.clear();
    for (const std::string& k : held_) up_.insert(k);
    held_.clear();
    for (const std::string& b : padHeld_) padUp_.insert(b);
    padHeld_.clear();
    padStick_ = padLeftTrigger_ = padRightTrigger_ = 0.0f;
    mouseHeld_.clear();
    mouseTouching_ = false;
    deviceAxes_.clear();
    // Cancelled touches stay listed until the next takeEvents removes them. Mouse buttons are let
    // go without an up edge, and axes set by holdAxis keep their value.
    for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
}

void Input::apply(const Event& e) {
    // Pad events pass through here as KeyboardMouse for a moment; applyPad then sets Gamepad.
    lastDevice_ = e.kind == Event::Kind::Touch ? InputDevice::Touch : InputDevice::KeyboardMouse;
    switch (e.kind) {
        case Event::Kind::PadDown:
        case Event::Kind::PadUp: applyPad(e); break;
        case Event::Kind::KeyDown: {
            // Skips the four characters of "key:".
            const std::string key = e.channel.substr(4);
            if (held_.insert(key).second) down_.insert(key);
            break;
        }
        case Event::Kind::KeyUp: {
            const std::string key = e.channel.substr(4);
            if (held_.erase(key)) up_.insert(key);
            break;
        }
        case Event::Kind::KeyRepeat: {
            const std::string key = e.channel.substr(4);
            // A repeat for a key that is no longer held, as after releaseAll, is ignored.
            if (held_.count(key)) repeated_.insert(key);
            break;
        }
        case Event::Kind::MouseDown:
            // The frame that sees the click also gets the place of the click, even if the mouse
            // has moved on since.
            mousePosition_ = e.position;
            if (mouseHeld_.insert(e.id).second) mouseDown_.insert(e.id);
            break;
        case Event::Kind::MouseUp:
            mousePosition_ = e.position;
            if (mouseHeld_.erase(e.id)) mouseUp_.insert(e.id);
            break;
        case Event::Kind::Touch: {
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.id; });
            if (e.phase == TouchPhase::Began) {
                // A finger id is listed once: a new Began replaces a touch whose end never came.
                if (it != touches_.end()) touches_.erase(it);
                touches_.push_back({e.id, e.position, glm::vec2(0.0f), TouchPhase::Began});
            } else if (it != touches_.end()) {
                // Taken before the position is overwritten: from (10, 0) to (14, 3) the delta is
                // (4, 3). A move or end of an unlisted finger is ignored.
                it->deltaPosition = e.position - it->position;
                it->position = e.position;
                it->phase = e.phase;
            }
            break;
        }
    }
}

void Input::takeEvents() {
    down_.clear();
    up_.clear();
    repeated_.clear();
    padDown_.clear();
    padUp_.clear();
    mouseDown_.clear();
    mouseUp_.clear();
    // Ended and cancelled touches have had their frame. The others start out stationary and change
    // only if an event arrives for them.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    std::set<std::string> used;
    std::deque<Event> later;
    while (!events_.empty()) {
        Event e = std::move(events_.front());
        events_.pop_front();
        // With down and up of "space" both waiting, down is applied now and up goes to later. The
        // channel stays in used for the whole loop, so everything behind it on that channel waits
        // too and keeps its order.
        if (!used.insert(e.channel).second) {
            later.push_back(std::move(e));
            continue;
        }
        apply(e);
    }
    events_ = std::move(later);
    scroll_ = pendingScroll_;
    pendingScroll_ = glm::vec2(0.0f);
    // Comes after the loop because an applied click may have set mousePosition_.
    mouseDelta_ = mousePosition_ - lastMousePosition_;
    lastMousePosition_ = mousePosition_;
    // Runs last so that keys pressed in this call already count. Unscaled time keeps the axes
    // moving while the game's time scale is 0.
    easeKeyAxes(engine_.time().unscaledDeltaTime);
}

float Input::keyTarget(std::string_view axis) const {
    const AxisKeys* k = keysOf(axis);
    if (!k) return 0.0f;
    // Ends as -1, 0 or 1: "d" and the right arrow together still give 1, and "a" with "d" gives 0.
    float v = 0.0f;
    if (getKey(k->positive[0]) || getKey(k->positive[1])) v += 1.0f;
    if (getKey(k->negative[0]) || getKey(k->negative[1])) v -= 1.0f;
    return v;
}

bool Input::anyKeyOf(std::string_view axis) const {
    const AxisKeys* k = keysOf(axis);
    return k && (getKey(k->positive[0]) || getKey(k->positive[1]) || getKey(k->negative[0]) || getKey(k->negative[1]));
}

void Input::easeKeyAxes(float dt) {
    horizontal_ = easeTowards(horizontal_, keyTarget("Horizontal"), dt);
    vertical_ = easeTowards(vertical_, keyTarget("Vertical"), dt);
}

}  // namespace furrow
