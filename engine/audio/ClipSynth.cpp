#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace furrow {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

double ClipSynth::noise(std::uint32_t n) {
    n = (n << 13) ^ n;
    n = n * (n * n * 15731U + 789221U) + 1376312589U;
    return 1.0 - static_cast<double>(n & 0x7fffffffU) / 1073741824.0;
}

ClipData ClipSynth::finish(const std::vector<double>& signal, bool loops) {
    double peak = 1e-9;
    for (double s : signal) peak = std::max(peak, std::fabs(s));
    ClipData clip;
    clip.loops = loops;
    clip.samples.reserve(signal.size());
    for (double s : signal) clip.samples.push_back(static_cast<std::int16_t>(std::lround(s / peak * 0.8 * 32767.0)));
    return clip;
}

double ClipSynth::bell(double t, double frequency, double ring) {
    if (t < 0.0) return 0.0;
    const double attack = 1.0 - std::exp(-t / 0.004);
    const double tone = std::sin(2 * kPi * frequency * t) + 0.35 * std::sin(2 * kPi * 2 * frequency * t) +
                        0.12 * std::sin(2 * kPi * 3 * frequency * t);
    return attack * std::exp(-t / ring) * tone;
}

}  // namespace furrow
