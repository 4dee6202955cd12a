#include "app/TouchDriver.h"

#include <algorithm>
#include <cmath>

#include "app/Controls.h"
#include "engine/input/Input.h"
#include "game/driving/DriveScript.h"
#include "game/driving/DriverSeat.h"
#include "game/driving/SteeringController.h"

namespace furrow {

namespace {

// Where on the wheel, as a share of its side from the centre, the finger rests.
constexpr float kRadiusShare = 0.35f;
// Steps smaller than the wheel counts (whole degrees) are not made.
constexpr float kSmallestStep = 1.0f;
// A thumb's sweep in one frame, well short of half a turn, so the wheel reads it the right way.
constexpr float kLargestStep = 45.0f;
// Where the finger takes hold: the top of the wheel.
constexpr float kHoldDegrees = 90.0f;

}  // namespace

const char* TouchDriver::operation(Pedal pedal, bool down) {
    if (pedal == Pedal::Race) return down ? "onPointerDownRaceButton" : "onPointerUpRaceButton";
    return down ? "onPointerDownBrakeButton" : "onPointerUpBrakeButton";
}

void TouchDriver::hold(const World& world, const DriveScript& vehicle, float throttle, float steer) {
    press(world, throttle > 0.0f ? Pedal::Race : throttle < 0.0f ? Pedal::Brake : Pedal::None);
    const SteeringController* wheel = DriverSeat::of(vehicle).wheel;
    if (!wheel || !wheel->feeds(vehicle)) return;
    const float limit = SteeringController::kTurnLimit;
    turn(*wheel, std::clamp(steer * vehicle.maxSteer * vehicle.divider, -limit, limit));
}

void TouchDriver::release(const World& world) {
    if (pedal_ != Pedal::None) pressControl(world, operation(pedal_, false));
    pedal_ = Pedal::None;
    if (finger_) input_.touch(TouchPhase::Ended, kFinger, glm::vec2(0.0f));
    finger_.reset();
}

// A pedal is held from its pointer down to its pointer up, as a thumb holds it; a press that
// finds no pedal (a dialog over the HUD) is tried again the next frame.
void TouchDriver::press(const World& world, Pedal pedal) {
    if (pedal == pedal_) return;
    if (pedal_ != Pedal::None && pressControl(world, operation(pedal_, false)) == Press::Fired) pedal_ = Pedal::None;
    if (pedal_ == Pedal::None && pedal != Pedal::None && pressControl(world, operation(pedal, true)) == Press::Fired)
        pedal_ = pedal;
}

void TouchDriver::turn(const SteeringController& wheel, float wanted) {
    if (!finger_) {
        finger_ = kHoldDegrees;
        input_.touch(TouchPhase::Began, kFinger, fingerAt(wheel, *finger_));
        return;
    }
    const float step = std::round(wanted - wheel.total);
    if (std::fabs(step) < kSmallestStep) return;
    // Clockwise on screen turns right: the finger's angle falls as the wheel's turn grows.
    *finger_ -= std::clamp(step, -kLargestStep, kLargestStep);
    input_.touch(TouchPhase::Moved, kFinger, fingerAt(wheel, *finger_));
}

glm::vec2 TouchDriver::fingerAt(const SteeringController& wheel, float degrees) const {
    const float radians = glm::radians(degrees);
    return wheel.centre() + kRadiusShare * wheel.steeringRect.width * glm::vec2(std::cos(radians), std::sin(radians));
}

}  // namespace furrow
