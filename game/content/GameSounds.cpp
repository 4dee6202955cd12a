#include "game/content/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"

namespace furrow {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = ClipData::kSampleRate;

constexpr std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Each clip's length in samples. The idle is 24 firings of a four-cylinder idle at 25 a second
// (0.96 s): whole periods of everything.
constexpr int kIdleFirings = 24;
constexpr int kIdlePeriod = 1764;
constexpr std::size_t kIdleLength = kIdleFirings * kIdlePeriod;
constexpr double kIgnitionSeconds = 1.9;
constexpr std::size_t kIgnitionLength = samplesIn(kIgnitionSeconds);
constexpr std::size_t kLevelCompleteLength = samplesIn(1.5);
constexpr std::size_t kGameOverLength = samplesIn(2.1);
constexpr std::size_t kClickLength = samplesIn(0.05);

// One engine firing: a thump whose partials ring down, and a burst of clatter.
double firing(double t, std::uint32_t seed, double strength) {
    if (t < 0.0) return 0.0;
    const double body = std::exp(-t / 0.018) * (1.0 - std::exp(-t / 0.0015));
    // 110 Hz shifted by 0.5: sin(2a) cos(0.5) + cos(2a) sin(0.5), with cos(2a) = 1 - 2 sin(a)^2.
    double low[2];
    ClipSynth::harmonics(2 * kPi * 55.0 * t, 2, low);
    const double octave = low[1] * std::cos(0.5) + (1.0 - 2.0 * low[0] * low[0]) * std::sin(0.5);
    const double thump = low[0] + 0.6 * octave + 0.3 * std::sin(2 * kPi * 170.0 * t);
    const double clatter = ClipSynth::noise(seed + static_cast<std::uint32_t>(t * kRate)) * std::exp(-t / 0.004);
    return strength * (0.8 * body * thump + 0.35 * clatter);
}

}  // namespace

ClipData sounds::idle() {
    constexpr int kLoop = static_cast<int>(kIdleLength);
    std::vector<double> s(kIdleLength, 0.0);
    const double strengths[4] = {1.0, 0.86, 0.95, 0.8};
    for (int n = 0; n < kLoop; ++n) {
        double v = 0.0;
        // Each firing's ring is followed round the loop's end, so the last sample leads into the first.
        for (int k = 0; k < kIdleFirings; ++k) {
            const int d = ((n - k * kIdlePeriod) % kLoop + kLoop) % kLoop;
            if (d < 3 * kIdlePeriod) v += firing(d / kRate, static_cast<std::uint32_t>(k * 7919), strengths[k % 4]);
        }
        // A low rumble of partials that all fit the loop a whole number of times.
        // sin(h (2 pi 25 t + 1.3)) for h = 1 to 6.
        double rumble[6];
        ClipSynth::harmonics(2 * kPi * 25.0 * (n / kRate) + 1.3, 6, rumble);
        for (int h = 1; h <= 6; ++h) v += 0.12 / h * rumble[h - 1];
        s[static_cast<size_t>(n)] = v;
    }
    return ClipSynth::finish(s, true);
}

ClipData sounds::ignition() {
    constexpr double kCrank = 1.05, kLength = kIgnitionSeconds;
    std::vector<double> s(kIgnitionLength, 0.0);
    // Firing times: slow compression strokes while cranking, then the engine catches and runs up.
    std::vector<double> fires;
    for (double t = 0.05, rate = 7.0; t < kCrank; t += 1.0 / rate, rate = std::min(rate + 0.35, 10.0))
        fires.push_back(t);
    for (double t = kCrank, rate = 12.0; t < kLength; t += 1.0 / rate) {
        fires.push_back(t);
        rate = t < 1.35 ? rate + 4.0 : std::max(25.0, rate - 2.5);
    }
    for (size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        double v = 0.0;
        if (t < kCrank + 0.05) {
            // The starter motor: a buzzing whirr that wavers with the compression.
            const double wobble = 1.0 + 0.08 * std::sin(2 * kPi * 8.0 * t);
            const double phase = std::fmod(t * 310.0 * wobble, 1.0);
            const double fade = std::min(1.0, t / 0.04) * std::clamp((kCrank + 0.05 - t) / 0.05, 0.0, 1.0);
            v += 0.22 * fade * (2.0 * phase - 1.0) + 0.08 * fade * ClipSynth::noise(static_cast<std::uint32_t>(n));
        }
        for (size_t k = 0; k < fires.size(); ++k) {
            const double d = t - fires[k];
            if (d < 0.0 || d > 0.08) continue;
            v += firing(d, static_cast<std::uint32_t>(k * 104729), fires[k] < kCrank ? 0.45 : 1.0);
        }
        const double tail = std::clamp((kLength - t) / 0.12, 0.0, 1.0);
        s[n] = v * tail;
    }
    return ClipSynth::finish(s, false);
}

ClipData sounds::levelComplete() {
    const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
    std::vector<double> s(kLevelCompleteLength, 0.0);
    for (size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        double v = 0.0;
        for (int i = 0; i < 4; ++i) v += ClipSynth::bell(t - 0.11 * i, notes[i], 0.18);
        // The closing chord, with a shimmer an octave up.
        for (int i = 0; i < 4; ++i)
            v += 0.55 * ClipSynth::bell(t - 0.5, notes[i], 0.45) + 0.12 * ClipSynth::bell(t - 0.52, 2 * notes[i], 0.2);
        s[n] = v * std::clamp((1.5 - t) / 0.1, 0.0, 1.0);
    }
    return ClipSynth::finish(s, false);
}

ClipData sounds::gameOver() {
    // G, F sharp, F, then a long E that sags and wobbles: the sad trombone's fall.
    const double notes[4] = {392.0, 369.99, 349.23, 329.63};
    const double starts[4] = {0.0, 0.36, 0.72, 1.08};
    const double lengths[4] = {0.32, 0.32, 0.32, 0.95};
    std::vector<double> s(kGameOverLength, 0.0);
    double phase = 0.0;
    for (size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        int note = -1;
        for (int i = 0; i < 4; ++i)
            if (t >= starts[i] && t < starts[i] + lengths[i]) note = i;
        if (note < 0) continue;
        const double d = t - starts[note];
        double f = notes[note];
        if (note == 3) f *= (1.0 - 0.05 * d) * (1.0 + 0.012 * std::sin(2 * kPi * 5.5 * d));
        phase += f / kRate;
        const double env = std::min(1.0, d / 0.03) * std::clamp((lengths[note] - d) / 0.08, 0.0, 1.0);
        double partial[7];
        ClipSynth::harmonics(2 * kPi * phase, 7, partial);
        double tone = 0.0;
        for (int h = 1; h <= 7; h += 2) tone += partial[h - 1] / (h * h * 0.6 + 0.4);
        s[n] = env * tone;
    }
    return ClipSynth::finish(s, false);
}

ClipData sounds::click() {
    std::vector<double> s(kClickLength, 0.0);
    for (size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        s[n] = std::sin(2 * kPi * 1800.0 * t) * std::exp(-t / 0.006) +
               0.5 * ClipSynth::noise(static_cast<std::uint32_t>(n)) * std::exp(-t / 0.0015);
    }
    return ClipSynth::finish(s, false);
}

void registerGameSounds() {
    ClipLibrary::add("ignition", kIgnitionLength, sounds::ignition);
    ClipLibrary::add("idle", kIdleLength, sounds::idle);
    ClipLibrary::add("levelComplete", kLevelCompleteLength, sounds::levelComplete);
    ClipLibrary::add("gameOver", kGameOverLength, sounds::gameOver);
    ClipLibrary::add("click", kClickLength, sounds::click);
}

}  // namespace furrow
