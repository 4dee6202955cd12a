#pragma once
#include <optional>

namespace furrow {

class DriveScript;
class KeySteering;
class TouchRace;

// What the driver asks of one vehicle in one frame, gathered in this one place from every
// control, in one order of precedence. The drive controller applies it late in the frame, once
// the wheel and the pedals have had theirs, so it alone writes `steer` and `power`.
//
//   steering  on the desktop, the keyboard's left and right keys while engaged (KeySteering: a
//             steady build to full lock and back) or a game controller's stick or a script's
//             hold of "Horizontal", whichever turns further, times maxSteer; else the device's
//             tilt when tilt steering is chosen: its x acceleration in g times maxSteer; else the
//             on-screen wheel when it feeds this vehicle: its turn over the divider. With none of
//             them the steer angle stays.
//   throttle  the keyboard or controller while "Vertical" is in use (on the desktop): the axis
//             times the engine power; else the pedal value times the engine power and the
//             engine start. The pedals, when they feed this vehicle, set the pedal value, the
//             engine start and raceOn in any case.
//   brake     in a frame in which the keyboard drives (a driving key is held or let go, or an
//             axis is in use), the space bar brakes while held and lets go otherwise; in other
//             frames the brake stays as the HUD set it (a pause holds).
//
// The throttle's axis is in use while one of its keys is held or while it is off 0 (easing back
// to 0 in a third of a second after its key is let go, a controller's triggers, a script's hold).
// The keyboard and a controller share the axes; on a phone neither drives. Every active vehicle
// hears the keyboard, as a test track with several needs; only the driven one has the wheel
// and the pedals.
struct DriverInputs {
    std::optional<float> steer;     // degrees at the steered wheels
    std::optional<float> throttle;  // share of the engine power, -1 to 1
    TouchRace* pedals = nullptr;    // the pedals, when they feed this vehicle
    std::optional<bool> brake;      // hold the brake, or let it go

    // `keyboard`: the vehicle runs on the desktop host, the one with a keyboard path;
    // `keySteering`: the vehicle's own, which this frame's keys advance.
    static DriverInputs gather(const DriveScript& vehicle, KeySteering& keySteering, bool keyboard);
};

}  // namespace furrow
