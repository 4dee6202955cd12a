/*
 * Checks the game's sound clips sample by sample, without playing them. The first test goes
 * through ClipLibrary, comparing length, looping and level with a table and making sure that the
 * game adds no clip the table lacks. The other two call the sound functions directly and look at
 * the shape of the wave: how the idle loop's end meets its start, and how the ignition's loudness
 * changes over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/content/GameContent.h"
#include "game/content/GameSounds.h"

namespace furrow {
namespace {

// Root mean square, the clip's average level. Samples are widened to double before squaring, so
// the sum cannot overflow an integer. An empty clip gives 0/0, a NaN, which fails the comparison
// in the test below.
double rms(const ClipData& c) {
    double sum = 0.0;
    for (std::int16_t s : c.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(c.samples.size()));
}

struct Expected {
    const char* name;
    double seconds;
    bool loops;
};

TEST(GameSoundsTest, EveryClipHasItsLengthAndIsNeitherSilentNorClipped) {
    const Expected cases[] = {
        {"ignition", 1.9, false}, {"idle", 0.96, true},   {"levelComplete", 1.5, false},
        {"gameOver", 2.1, false}, {"click", 0.05, false},
    };
    // Other tests in the same process may have added clips of their own, or the game's already.
    const std::vector<std::string> before = ClipLibrary::names();
    // The names must be copied before this call, because a clip counts as the game's own addition
    // only if it was absent from the copy.
    registerGameContent();
    const auto listed = [&](const std::string& name) {
        return std::any_of(std::begin(cases), std::end(cases), [&](const Expected& e) { return name == e.name; });
    };
    for (const std::string& name : ClipLibrary::names()) {
        const bool added = std::find(before.begin(), before.end(), name) == before.end();
        EXPECT_TRUE(!added || listed(name)) << "the game adds \"" << name << "\", not checked here";
    }
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(ClipLibrary::has(e.name));
        const ClipData clip = ClipLibrary::make(e.name);
        // One sample's duration is the tolerance, which leaves room for rounding the length to
        // whole samples.
        EXPECT_NEAR(clip.seconds(), e.seconds, 1.0 / ClipData::kSampleRate);
        EXPECT_EQ(clip.samples.size(), ClipLibrary::length(e.name)) << "the length known before making it";
        EXPECT_EQ(clip.loops, e.loops);
        int peak = 0;
        // Taken as an int, -32768 has the magnitude 32768, which a 16-bit sample cannot hold; it
        // then counts as clipped too.
        for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32767) << "no clipping";
        EXPECT_GT(peak, 20000);
        EXPECT_GT(rms(clip), 1000.0);
    }
    EXPECT_THROW(ClipLibrary::make("horn"), std::out_of_range);
}

TEST(GameSoundsTest, TheIdleLoopJoinsWithoutAClick) {
    const ClipData idle = sounds::idle();
    const auto& s = idle.samples;
    const size_t n = s.size();
    // A whole number of 25 Hz firings, so that pitch 2 keeps the rhythm whole too.
    EXPECT_EQ(n % (ClipData::kSampleRate / 25), 0u);
    double largestStep = 0.0;
    // The largest jump between neighbours inside the loop is the yardstick for the seam, so the
    // test needs no fixed limit that depends on loudness.
    for (size_t i = 1; i < n; ++i) largestStep = std::max(largestStep, std::fabs(static_cast<double>(s[i]) - s[i - 1]));
    const double seam = std::fabs(static_cast<double>(s[0]) - s[n - 1]);
    EXPECT_LE(seam, largestStep) << "the jump from the last sample to the first is no worse than any step inside";
    // The end leads into the start: the slope carries on across the seam.
    const double slopeEnd = static_cast<double>(s[n - 1]) - s[n - 2];
    const double slopeStart = static_cast<double>(s[1]) - s[0];
    // A small jump alone could still hide a kink, so the slopes on both sides are compared as
    // well, within half the largest step plus one unit.
    EXPECT_LE(std::fabs(slopeEnd - slopeStart), 0.5 * largestStep + 1.0);
}

TEST(GameSoundsTest, IgnitionCranksQuietlyThenCatchesLoudly) {
    const ClipData ignition = sounds::ignition();
    // Mean absolute sample between two times in seconds. Dividing by the count makes windows of
    // different lengths comparable, such as 0.4 s against 0.6 s below. The range must not be empty
    // or run past the clip's end, as the index is not checked.
    auto loudness = [&](double from, double to) {
        double sum = 0.0;
        const auto a = static_cast<size_t>(from * ClipData::kSampleRate),
                   b = static_cast<size_t>(to * ClipData::kSampleRate);
        for (size_t i = a; i < b; ++i) sum += std::fabs(static_cast<double>(ignition.samples[i]));
        return sum / static_cast<double>(b - a);
    };
    EXPECT_GT(loudness(1.2, 1.6), 1.3 * loudness(0.2, 0.8));
    EXPECT_LT(loudness(1.85, 1.9), loudness(1.2, 1.6) * 0.5) << "it fades at the end";
}

}  // namespace
}  // namespace furrow
