#pragma once
#include "app/TouchDriver.h"

namespace furrow {

class DriveScript;
class Input;
class World;

// The autopilot's hands on the controls. On the desktop they hold the keyboard's axes at the
// throttle and steer wanted, or, keys only, hold the keys themselves (W/S, A/D: full or none,
// which the game eases in as it does a player's); on a phone, where the keyboard does not
// drive, they hold the pedals and turn the on-screen wheel.
class AutopilotHands {
public:
    AutopilotHands(Input& input, bool keysOnly) : input_(input), touch_(input), keysOnly_(keysOnly) {}

    // `throttle` ahead above 0, reverse below; `steer` -1 full left to +1 full right; for the
    // coming frame. `keyboard`: the keyboard drives here.
    void hold(const World& world, const DriveScript& vehicle, bool keyboard, float throttle, float steer);
    // Lets go of every control.
    void release(const World& world);
    // Lets go of the keys and the screen, for a scene that has come; the axes it holds it sets
    // again as it drives there.
    void leaveScene(const World& world);

private:
    // Holds `key` down (none: nothing) in place of `held`, letting go of it first.
    void holdKey(const char*& held, const char* key);

    Input& input_;
    TouchDriver touch_;
    bool keysOnly_;
    const char* throttleKey_ = nullptr;
    const char* steerKey_ = nullptr;
};

}  // namespace furrow
