/*
 * Collects one vehicle's controls for the frame into a DriverInputs. The key steering advances
 * before anything else, since the choice between keys or stick, tilt and the on-screen wheel rests
 * on its updated state. A steer or brake left unset is not written by DriveScript::drive itself.
 */
#include "game/driving/DriverInputs.h"

#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/input/Input.h"
#include "engine/store/Preferences.h"
#include "game/driving/DriveScript.h"
#include "game/driving/DriverSeat.h"
#include "game/driving/KeySteering.h"
#include "game/driving/SteeringController.h"
#include "game/driving/TouchRace.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"

namespace furrow {

namespace {

constexpr const char* kSteerAxis = "Horizontal";
constexpr const char* kThrottleAxis = "Vertical";
constexpr const char* kBrakeKey = "space";

}  // namespace

DriverInputs DriverInputs::gather(const DriveScript& vehicle, KeySteering& keySteering, bool keyboard) {
    DriverInputs in;
    const Input& input = services(vehicle).input;
    const float keys = keySteering.advance(keyboard ? input.keyAxis(kSteerAxis) : 0.0f,
                                           services(vehicle).time.deltaTime);
    const float device = keyboard ? input.deviceAxis(kSteerAxis) : 0.0f;
    const bool steering = keySteering.engaged() || device != 0.0f;
    const bool throttling = keyboard && input.axisInUse(kThrottleAxis);
    const SteeringController* wheel = DriverSeat::of(vehicle).wheel;
    if (steering) {
        // The larger magnitude wins and a tie goes to the keys: device 0.5 against keys -0.8 with
        // maxSteer 25 gives -20 degrees.
        in.steer = (std::fabs(device) > std::fabs(keys) ? device : keys) * vehicle.maxSteer;
    } else if (prefs(vehicle).getInt(keys::Tilt) == 1) {
        in.steer = input.acceleration().x * vehicle.maxSteer;
    } else if (wheel && wheel->feeds(vehicle)) {
        in.steer = wheel->total / vehicle.divider;
    }
    if (throttling) in.throttle = input.getAxis(kThrottleAxis);
    if (vehicle.touchRaceScript && vehicle.touchRaceScript->feeds(vehicle)) in.pedals = vehicle.touchRaceScript;
    const bool braking = input.getKey(kBrakeKey);
    // getKeyUp covers the frame in which the space bar is let go: without it, a brake held by that
    // key alone would stay on until another driving input came.
    if (keyboard && (steering || throttling || braking || input.getKeyUp(kBrakeKey))) in.brake = braking;
    return in;
}

}  // namespace furrow
