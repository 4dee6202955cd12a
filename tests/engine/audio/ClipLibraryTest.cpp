/*
 * Checks how named clips are registered, measured and made, and tests the synthesis helpers on
 * small inputs. A clip is added with a sample count and a maker. Its length is answered from that
 * count, and the maker runs only when the clip is asked for. The other tests call the helpers
 * directly, without going through the library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"

namespace furrow {
namespace {

TEST(ClipLibraryTest, AnAddedClipIsMadeOnDemandAndUnknownNamesAreRefused) {
    int made = 0;
    ClipLibrary::add("test_tick", 3, [&made] {
        ++made;
        return ClipSynth::finish({0.0, 0.5, -0.25}, false);
    });
    EXPECT_TRUE(ClipLibrary::has("test_tick"));
    EXPECT_EQ(ClipLibrary::length("test_tick"), 3u);
    EXPECT_EQ(made, 0) << "its length is known without making it";
    EXPECT_EQ(ClipLibrary::make("test_tick").samples.size(), 3u);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(ClipLibrary::has("horn"));
    EXPECT_THROW(ClipLibrary::make("horn"), std::out_of_range);
    EXPECT_THROW(ClipLibrary::length("horn"), std::out_of_range);
    // The maker returns three samples against the four declared, so the mismatch can only show at
    // make, once the maker has run.
    ClipLibrary::add("test_short", 4, [] { return ClipSynth::finish({0.0, 0.5, -0.25}, false); });
    EXPECT_THROW(ClipLibrary::make("test_short"), std::logic_error) << "a maker that breaks its word is caught";
}

TEST(ClipLibraryTest, FinishingScalesThePeakToEightyPercentOfFullRange) {
    // The largest magnitude is 2.0, so the samples are multiplied by 0.8 / 2.0 = 0.4: 2.0 becomes
    // 0.8 of 32767, or 26214, and -1.0 becomes -0.4 of it, or -13107.
    const ClipData clip = ClipSynth::finish({0.0, 2.0, -1.0, 0.5}, true);
    ASSERT_EQ(clip.samples.size(), 4u);
    EXPECT_TRUE(clip.loops);
    EXPECT_EQ(clip.samples[0], 0);
    EXPECT_EQ(clip.samples[1], static_cast<std::int16_t>(std::lround(0.8 * 32767.0)));
    EXPECT_EQ(clip.samples[2], static_cast<std::int16_t>(std::lround(-0.4 * 32767.0)));
}

TEST(ClipLibraryTest, NoiseIsRepeatableAndABellRingsDown) {
    EXPECT_EQ(ClipSynth::noise(7), ClipSynth::noise(7));
    for (std::uint32_t n = 0; n < 1000; ++n) EXPECT_LE(std::fabs(ClipSynth::noise(n)), 1.0);
    EXPECT_EQ(ClipSynth::bell(-0.1, 440.0, 0.2), 0.0) << "silent before it is struck";
    double early = 0.0, late = 0.0;
    // 441 samples at 44100 a second span 10 ms, about 4.4 periods of 440 Hz, so the sums compare
    // loudness and not single points of the wave.
    for (int i = 0; i < 441; ++i) {
        early += std::fabs(ClipSynth::bell(0.01 + i / 44100.0, 440.0, 0.2));
        late += std::fabs(ClipSynth::bell(0.6 + i / 44100.0, 440.0, 0.2));
    }
    EXPECT_GT(early, 10.0 * late);
}

TEST(ClipLibraryTest, HarmonicsAreTheSinesOfWholeMultiples) {
    // Angles as clips reach them: a phase that has run on for a long note, too.
    for (double angle : {0.0, 0.3, -2.0, 3.14159, 5026.5, 14.0 * 3.14159265358979}) {
        SCOPED_TRACE(angle);
        double sines[7];
        ClipSynth::harmonics(angle, 7, sines);
        // The array starts at the first harmonic, so harmonic h is at index h - 1.
        for (int h = 1; h <= 7; ++h) EXPECT_NEAR(sines[h - 1], std::sin(h * angle), 1e-9) << "harmonic " << h;
    }
}

}  // namespace
}  // namespace furrow
