#pragma once
#include <cstdint>

namespace furrow {

// A person's limits for the autopilot, to show how much room a level leaves. None by default:
// then it drives as well as it can.
struct AutopilotHandicaps {
    // It acts on what it saw this long ago.
    double reactionSeconds = 0.0;
    // It changes its inputs at most this many times a second; 0 for every frame.
    double rateHz = 0.0;
    // Each aim errs by a random angle of up to this, drawn from `seed`.
    float noiseDegrees = 0.0f;
    std::uint32_t seed = 0;
    // It steers with the keys alone: left, right or none, never a part turn.
    bool keysOnly = false;

    bool any() const { return reactionSeconds > 0.0 || rateHz > 0.0 || noiseDegrees > 0.0f || keysOnly; }
};

}  // namespace furrow
