#pragma once
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Touch.h"

namespace furrow {

class Engine;

// What the player last used: it decides which hints the screen shows (keys or gamepad buttons).
enum class InputDevice { KeyboardMouse, Touch, Gamepad };

// Keys, named axes, mouse, touches and device tilt, as of the current frame. Sources (SDL
// events in the client, the automation script) queue events between frames; each frame takes
// at most one event per key, button and finger, so a press and a release given together still
// span two frames, as a real tap does (a finger's moves queued behind one another merge into
// one). On a phone there is no mouse: its primary button and moves while it is down are one
// more touch, kMouseFinger, which is how a phone build is played with a mouse in a window.
class Input {
public:
    // The finger id of the mouse when it acts as a touch.
    static constexpr int kMouseFinger = -1;

    explicit Input(Engine& engine) : engine_(engine) {}

    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool getKeyUp(std::string_view name) const;
    // The key went down this frame, or the keyboard repeated it while held: one step for what
    // moves along under a held key (a row of cards, a focus). A press of a button is no step.
    bool getKeyDownOrRepeat(std::string_view name) const;
    // "Horizontal", "Vertical" (arrow keys and WASD, eased, or a game controller's stick and
    // triggers, whichever is further from 0), "Mouse X", "Mouse Y" (mouse motion).
    float getAxis(std::string_view name) const;
    // The way the keys of "Horizontal" or "Vertical" point, not eased: -1, +1, or 0 with none or
    // both ways held.
    float keyAxis(std::string_view name) const { return keyTarget(name); }
    // "Horizontal" or "Vertical" without its keys: a script's hold, else a controller's part.
    float deviceAxis(std::string_view name) const;
    // Whether the player works "Horizontal" or "Vertical": one of its keys is held, or the axis
    // is off 0 (easing back after a key, a controller's stick, a script's hold).
    bool axisInUse(std::string_view name) const;
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    // Wheel notches turned this frame (y: away from the player is positive).
    glm::vec2 mouseScrollDelta() const { return scroll_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // The touches, and the primary mouse button as one more (kMouseFinger): began the frame it
    // goes down, moved while it is held and the mouse moves, ended the frame it comes up.
    std::vector<Touch> touchesAndMouse() const;
    // The device's acceleration in g (x: tilt to the right).
    glm::vec3 acceleration() const { return acceleration_; }
    // A game controller's buttons by name ("a", "b", "x", "y", "back", "guide", "start", "lb",
    // "rb", "ls", "rs", and the d-pad's "up", "down", "left", "right").
    bool getPadButton(std::string_view name) const;
    bool getPadButtonDown(std::string_view name) const;
    bool getPadButtonUp(std::string_view name) const;
    // Whether any key or controller button went down this frame.
    bool anyPressed() const { return !down_.empty() || !padDown_.empty(); }
    // A key or mouse button, a touch, or a controller's button or stick: the last of them.
    InputDevice lastDevice() const { return lastDevice_; }

    static bool isKnownKey(std::string_view name);
    static bool isKnownAxis(std::string_view name);
    static bool isKnownPadButton(std::string_view name);

    // Sources.
    void pressKey(std::string_view name);
    void releaseKey(std::string_view name);
    // The keyboard's auto-repeat of a held key; one waiting to be taken already stands for it.
    void repeatKey(std::string_view name);
    // Holds an axis at `value` until changed; std::nullopt gives it back to its keys.
    void holdAxis(std::string_view name, std::optional<float> value);
    void pressMouse(int button, glm::vec2 position);
    void releaseMouse(int button, glm::vec2 position);
    void moveMouse(glm::vec2 position);
    void scrollMouse(glm::vec2 notches) { pendingScroll_ += notches; }
    void touch(TouchPhase phase, int fingerId, glm::vec2 position);
    void setAcceleration(glm::vec3 g) { acceleration_ = g; }
    // A device's own part of "Horizontal" or "Vertical", -1 to 1; it combines with the keys' part.
    void setDeviceAxis(std::string_view name, float value);
    // A game controller, as SDL or a script reports it. Its left stick (x, -1 to 1, past its dead
    // zone) or, while the stick rests, the d-pad's left and right give the device's "Horizontal";
    // the right trigger less the left (each 0 to 1) its "Vertical".
    void pressPadButton(std::string_view name);
    void releasePadButton(std::string_view name);
    void padStick(float x);
    void padTrigger(bool right, float value);
    // The controller is gone: its buttons are let go and its axes rest.
    void padRemoved();
    // Forgets everything held (focus lost).
    void releaseAll();

    // Starts a frame: takes this frame's events from the queue (InputFrames calls it).
    void takeEvents();

private:
    struct Event {
        enum class Kind { KeyDown, KeyUp, KeyRepeat, MouseDown, MouseUp, Touch, PadDown, PadUp } kind;
        std::string channel;
        int id = 0;
        glm::vec2 position{0.0f};
        TouchPhase phase = TouchPhase::Began;
    };
    void queue(Event e) { events_.push_back(std::move(e)); }
    bool mouseIsTouch() const;
    void apply(const Event& e);
    void easeKeyAxes(float dt);
    // The keys' target for an axis: +1, -1, or 0 with none or both ways held.
    float keyTarget(std::string_view axis) const;
    bool anyKeyOf(std::string_view axis) const;
    void applyPad(const Event& e);
    void padAxes();
    // The keys' eased value combined with the device's part: whichever is further from 0.
    float combined(std::string_view name, float keys) const;

    Engine& engine_;
    std::deque<Event> events_;
    std::set<std::string, std::less<>> held_, down_, up_, repeated_;
    std::set<std::string, std::less<>> padHeld_, padDown_, padUp_;
    float padStick_ = 0.0f, padLeftTrigger_ = 0.0f, padRightTrigger_ = 0.0f;
    InputDevice lastDevice_ = InputDevice::KeyboardMouse;
    std::set<int> mouseHeld_, mouseDown_, mouseUp_;
    std::vector<Touch> touches_;
    bool mouseTouching_ = false;
    std::map<std::string, float, std::less<>> heldAxes_;
    std::map<std::string, float, std::less<>> deviceAxes_;
    float horizontal_ = 0.0f, vertical_ = 0.0f;
    glm::vec2 mousePosition_{0.0f}, lastMousePosition_{0.0f}, mouseDelta_{0.0f};
    glm::vec2 scroll_{0.0f}, pendingScroll_{0.0f};
    glm::vec3 acceleration_{0.0f};
};

}  // namespace furrow
