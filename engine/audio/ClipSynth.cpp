/*
 * Computes sound signals as doubles and, as the last step, scales them to 16-bit samples. The
 * functions keep no state, so equal input gives an equal clip.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace furrow {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Hashes an integer with wrapping unsigned arithmetic; the low 31 bits, divided by 2^30, map to
// above -1 and up to 1. For n = 0 the hash is 1376312589, giving about -0.28.
double ClipSynth::noise(std::uint32_t n) {
    n = (n << 13) ^ n;
    n = n * (n * n * 15731U + 789221U) + 1376312589U;
    return 1.0 - static_cast<double>(n & 0x7fffffffU) / 1073741824.0;
}

ClipData ClipSynth::finish(const std::vector<double>& signal, bool loops) {
    // The tiny floor avoids dividing by zero, so a silent signal stays silent. Otherwise the
    // loudest sample lands at 0.8 of full scale, 26214 either way.
    double peak = 1e-9;
    for (double s : signal) peak = std::max(peak, std::fabs(s));
    ClipData clip;
    clip.loops = loops;
    clip.samples.reserve(signal.size());
    for (double s : signal) clip.samples.push_back(static_cast<std::int16_t>(std::lround(s / peak * 0.8 * 32767.0)));
    return clip;
}

void ClipSynth::harmonics(double angle, int count, double* sines) {
    // sin((h + 1) a) = 2 cos(a) sin(h a) - sin((h - 1) a)
    const double twiceCos = 2.0 * std::cos(angle);
    // Starts from sin(0) and sin(a), so one sine and one cosine serve any count. For a right angle
    // and count 3 the results are about 1, 0 and -1.
    double before = 0.0, current = std::sin(angle);
    for (int h = 0; h < count; ++h) {
        sines[h] = current;
        const double next = twiceCos * current - before;
        before = current;
        current = next;
    }
}

double ClipSynth::bell(double t, double frequency, double ring) {
    // Silent before the strike, so a caller can pass the time minus a note's start.
    if (t < 0.0) return 0.0;
    // From 0.16 s on the attack's exponential is below half a unit in the last place of 1.
    const double attack = t < 0.16 ? 1.0 - std::exp(-t / 0.004) : 1.0;
    double partial[3];
    harmonics(2 * kPi * frequency * t, 3, partial);
    const double tone = partial[0] + 0.35 * partial[1] + 0.12 * partial[2];
    // The attack rises from 0, so the note starts without a jump; after `ring` seconds the decay
    // has reached about 0.37.
    return attack * std::exp(-t / ring) * tone;
}

}  // namespace furrow
