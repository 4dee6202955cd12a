#include "game/driving/KeySteering.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// Below these, a tap's build still to come or the steer still to come back is float noise of
// frames that add up to it.
constexpr float kNoSeconds = 1e-5f;
constexpr float kNoShare = 1e-5f;

}  // namespace

float KeySteering::advance(float keys, float dt) {
    if (keys != 0.0f && keys != keys_) {
        tapLeft_ = kTapSeconds;
        tapWay_ = keys;
    }
    keys_ = keys;
    // Held, the key builds all frame; let go, a tap's build ends within the frame.
    const float building = keys != 0.0f ? dt : std::min(dt, tapLeft_);
    tapLeft_ = tapLeft_ - dt > kNoSeconds ? tapLeft_ - dt : 0.0f;
    if (building > 0.0f) build(keys != 0.0f ? keys : tapWay_, building);
    comeBack(dt - building);
    return share_;
}

void KeySteering::build(float way, float seconds) {
    if (share_ * way < 0.0f) {
        const float toCentre = std::fabs(share_) * kReturnSeconds;
        if (seconds <= toCentre) return comeBack(seconds);
        share_ = 0.0f;
        seconds -= toCentre;
    }
    const float step = seconds / kBuildSeconds;
    share_ = way > 0.0f ? std::min(share_ + step, way) : std::max(share_ - step, way);
}

void KeySteering::comeBack(float seconds) {
    const float step = seconds / kReturnSeconds;
    share_ = std::fabs(share_) <= step + kNoShare ? 0.0f : share_ - std::copysign(step, share_);
}

}  // namespace furrow
