/*
 * Translates SDL events into calls on Input. handle() branches on the event type; its helpers
 * scale raw values, flip y and map SDL's codes to names, and an unnamed key or button is dropped
 * before it reaches Input. Pointer positions depend on the two sizes, so the constructor sets the
 * window size before an event can arrive. Between events the object keeps the finger ids in use,
 * the open controllers and whether an accelerometer has reported, which decides who drives the
 * tilt.
 */
#include "engine/input/SdlInputSource.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"

namespace furrow {

namespace {

// A stick at rest rarely reads exactly 0; inside this share of its travel it counts as centred.
constexpr float kStickDeadZone = 0.15f;

// The travel past the dead zone is stretched back to 0..1, so the value starts from 0 at its edge
// instead of jumping to 0.15. Half travel, 0.5, gives (0.5 - 0.15) / 0.85, about 0.41. The max is
// for -32768, which would otherwise land just below -1.
float stick(std::int16_t raw) {
    const float v = std::max(static_cast<float>(raw) / 32767.0f, -1.0f);
    if (std::fabs(v) <= kStickDeadZone) return 0.0f;
    return std::copysign((std::fabs(v) - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}

float trigger(std::int16_t raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f); }

// The order differs from SDL's, which numbers the middle button before the right one. -1 stands
// for the side buttons, which handle() drops.
int mouseButton(std::uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(Input& input, glm::ivec2 windowSize) : input_(input) { setWindowSize(windowSize); }

// The handles in controllers_ belong to this object, so it has to go while SDL's controller
// subsystem is still up.
SdlInputSource::~SdlInputSource() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void SdlInputSource::setWindowSize(glm::ivec2 size) {
    // pointer() divides by this size, so a side of 0 is raised to 1.
    window_ = glm::max(glm::vec2(size), glm::vec2(1.0f));
    if (!screenSet_) screen_ = window_;
}

void SdlInputSource::setScreenSize(glm::ivec2 size) {
    screen_ = glm::max(glm::vec2(size), glm::vec2(1.0f));
    // From here on a window resize changes only the scale in pointer(), no longer the screen size.
    screenSet_ = true;
}

glm::vec2 SdlInputSource::pointer(float x, float y) const {
    // With a window of 800x600 and a screen of 1600x1200, the event position (100, 150) scales by
    // 2 and becomes (200, 1200 - 300) = (200, 900).
    const glm::vec2 perUnit = screen_ / window_;
    return {x * perUnit.x, screen_.y - y * perUnit.y};
}

std::string SdlInputSource::keyName(std::int32_t k) {
    // SDL's codes for letters, digits and F1 to F12 each run without gaps, so the offset from the
    // first gives the name: SDLK_F5 is 4 past SDLK_F1, hence "f5".
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) return "f" + std::to_string(1 + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return "space";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "escape";
        case SDLK_RETURN: return "return";
        case SDLK_TAB: return "tab";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_DELETE: return "delete";
        case SDLK_INSERT: return "insert";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        case SDLK_PAGEUP: return "page-up";
        case SDLK_PAGEDOWN: return "page-down";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_LSHIFT: return "left-shift";
        case SDLK_RSHIFT: return "right-shift";
        case SDLK_LCTRL: return "left-ctrl";
        case SDLK_RCTRL: return "right-ctrl";
        case SDLK_LALT: return "left-alt";
        case SDLK_RALT: return "right-alt";
        case SDLK_MINUS: return "minus";
        case SDLK_EQUALS: return "equals";
        case SDLK_COMMA: return "comma";
        case SDLK_PERIOD: return "period";
        default: return "";
    }
}

void SdlInputSource::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::string name = keyName(e.key.keysym.sym);
            if (name.empty()) break;
            // SDL sends auto-repeat as more key-down events; passed to pressKey they would look
            // like new presses of a key already held.
            if (e.key.repeat) {
                if (e.type == SDL_KEYDOWN) input_.repeatKey(name);
            } else if (e.type == SDL_KEYDOWN) {
                input_.pressKey(name);
            } else {
                input_.releaseKey(name);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // The same finger also arrives as a touch event, so its mouse copy must not move the
            // mouse.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input_.moveMouse(pointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = mouseButton(e.button.button);
            // Touches arrive as touches; SDL's mouse copies of them would press twice.
            if (button < 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 at = pointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input_.pressMouse(button, at);
            } else {
                input_.releaseMouse(button, at);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel SDL reports both directions negated; the factor turns them
            // back, so the sign means the same on every system.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input_.scrollMouse(flip * glm::vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: finger(e); break;
        case SDL_CONTROLLERAXISMOTION: controllerAxis(e.caxis.axis, e.caxis.value); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: controllerButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN); break;
        case SDL_CONTROLLERSENSORUPDATE:
            if (e.csensor.sensor == SDL_SENSOR_ACCEL) accelerometer(e.csensor.data);
            break;
        // SDL puts a device index in the added event but an instance id in the removed one, so the
        // two handlers take different kinds of number.
        case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closeController(e.cdevice.which); break;
        case SDL_WINDOWEVENT:
            // A release that happens while another window has the focus may not be reported here,
            // which would leave the key held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
            break;
        default: break;
    }
}

void SdlInputSource::finger(const SDL_Event& e) {
    // Fingers come as shares of the window with y downwards, so window_ plays no part: (0.25,
    // 0.25) on a screen of 800x600 is (200, 450).
    const glm::vec2 at{e.tfinger.x * screen_.x, (1.0f - e.tfinger.y) * screen_.y};
    auto it = fingers_.find(e.tfinger.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (it == fingers_.end()) {
            // Takes the smallest id not in use: with 0 and 1 down and 0 lifted, the next finger
            // gets 0 again.
            int id = 0;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
            it = fingers_.emplace(e.tfinger.fingerId, id).first;
        }
        input_.touch(TouchPhase::Began, it->second, at);
        return;
    }
    if (it == fingers_.end()) return;  // a finger that went down before we listened
    if (e.type == SDL_FINGERMOTION) {
        input_.touch(TouchPhase::Moved, it->second, at);
    } else {
        input_.touch(TouchPhase::Ended, it->second, at);
        // Erased only after the Ended touch has read its id; this is what frees the id for the
        // next finger.
        fingers_.erase(it);
    }
}

void SdlInputSource::controllerAxis(int axis, std::int16_t value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: {
            const float x = stick(value);
            input_.padStick(x);
            // The flag is set by the first sensor reading, not on opening, so the stick drives the
            // tilt until that reading comes.
            if (!accelerometerSeen_) input_.setAcceleration({x, 0.0f, 0.0f});
            break;
        }
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input_.padTrigger(false, trigger(value)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input_.padTrigger(true, trigger(value)); break;
        default: break;
    }
}

std::string SdlInputSource::padButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "a";
        case SDL_CONTROLLER_BUTTON_B: return "b";
        case SDL_CONTROLLER_BUTTON_X: return "x";
        case SDL_CONTROLLER_BUTTON_Y: return "y";
        case SDL_CONTROLLER_BUTTON_BACK: return "back";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "guide";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "ls";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rs";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "lb";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rb";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "right";
        default: return "";
    }
}

void SdlInputSource::controllerButton(int button, bool down) {
    const std::string name = padButtonName(button);
    if (name.empty()) return;
    if (down) {
        input_.pressPadButton(name);
    } else {
        input_.releasePadButton(name);
    }
}

// SDL reports the push that holds the device up (a resting device reads +1 g upwards); the
// game's tilt is the pull of gravity, so a device with its right side down reads x > 0.
void SdlInputSource::accelerometer(const float* data) {
    accelerometerSeen_ = true;
    // Dividing by standard gravity turns m/s² into g: a reading of -9.80665 on x becomes x = 1.
    input_.setAcceleration(-glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY);
}

void SdlInputSource::openController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    controllers_.push_back(c);
    // SDL leaves a controller's sensors off until asked, and sends no sensor updates before that.
    if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL))
        SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE);
}

// Matched by instance id, which stays with a device while it is connected; device indices shift as
// others come and go.
void SdlInputSource::closeController(std::int32_t instance) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(), [instance](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance;
    });
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(*it);
    controllers_.erase(it);
    // Cleared whichever controller left: another with an accelerometer sets it again at its next
    // reading, and until then a stick may drive the tilt.
    accelerometerSeen_ = false;
    input_.padRemoved();
    // Without this the last tilt would stay in force with no device left to change it.
    input_.setAcceleration(glm::vec3(0.0f));
}

}  // namespace furrow
