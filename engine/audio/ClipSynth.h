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
    // sin(angle), sin(2 angle), ... sin(count angle) into `sines`, from one sine and one cosine: a
    // clip is made sample by sample, and a sine for every partial of every sample adds up.
    static void harmonics(double angle, int count, double* sines);
    // Scales to a peak of 80 % of full range and converts to 16 bits.
    static ClipData finish(const std::vector<double>& signal, bool loops);
};

}  // namespace furrow
