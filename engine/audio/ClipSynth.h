#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/ClipData.h"

namespace furrow {

// The means to make clips in code: a signal is a vector of samples at ClipData::kSampleRate.
class ClipSynth {
public:
    // Deterministic noise in [-1, 1] from an integer.
    static double noise(std::uint32_t n);
    // A note with a few partials and an exponential ring, `t` seconds after it is struck.
    static double bell(double t, double frequency, double ring);
    // Scales to a peak of 80 % of full range and converts to 16 bits.
    static ClipData finish(const std::vector<double>& signal, bool loops);
};

}  // namespace furrow
