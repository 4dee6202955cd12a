#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace furrow {

class Input;

// Turns SDL events into Input calls, for the window loop to hand every event to:
// - keys by Input's names ("space", "left-shift", "up", "w", ...; a phone's back key is "escape");
// - mouse buttons (0 primary, 1 secondary, 2 middle) and motion, and finger touches, in pointer
//   space: pixels of the screen the game lays out on, origin at the bottom left (the window
//   size flips y and scales mouse positions, the screen size scales the fingers' 0..1 positions);
// - game controllers, hot-plugged: their buttons by Input's names, the left stick (and the d-pad's
//   left and right) as "Horizontal" and the triggers as "Vertical" (right forward, left back),
//   combined with the keys;
// - the tilt: the controller's accelerometer in g (as the device's acceleration, x positive
//   with the right side down), or, from a controller without one, its left stick as x.
class SdlInputSource {
public:
    SdlInputSource(Input& input, glm::ivec2 windowSize);
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // The window's size in SDL's event coordinates, and the pointer space's size (by default the same).
    void setWindowSize(glm::ivec2 size);
    void setScreenSize(glm::ivec2 size);
    void handle(const SDL_Event& event);

    // The Input name of an SDL key, or empty for a key the game does not name.
    static std::string keyName(std::int32_t sdlKey);
    // The Input name of a game controller button, or empty for one the game does not name.
    static std::string padButtonName(int button);

private:
    glm::vec2 pointer(float x, float y) const;
    void finger(const SDL_Event& event);
    void controllerAxis(int axis, std::int16_t value);
    void controllerButton(int button, bool down);
    void accelerometer(const float* data);
    void openController(int deviceIndex);
    void closeController(std::int32_t instance);

    Input& input_;
    glm::vec2 window_;
    glm::vec2 screen_;
    bool screenSet_ = false;
    // SDL's finger ids are wide and arbitrary; touches get small ones, reused once free.
    std::map<std::int64_t, int> fingers_;
    std::vector<_SDL_GameController*> controllers_;
    bool accelerometerSeen_ = false;
};

}  // namespace furrow
