/*
 * Holds FloatText to the standard library's way with floats: shortest writes a text that reads
 * back as the same float, and read takes a text whole or not at all. Tables fix single results by
 * hand, while a list of awkward floats and a stride through the bit patterns feed the broad tests.
 * Round trips are judged by bits, so a near miss does not pass. The last test sends the awkward
 * floats through a PreferenceStore and its JSON.
 */
#include "engine/store/FloatText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/FloatBits.h"
#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

namespace furrow {
namespace {

// Floats where writing them is easy to get wrong: both layouts and the tie between them, whole
// numbers past a float's precision, powers of two (whose lower neighbours lie closer), the
// smallest and largest, subnormals.
std::vector<float> awkwardFloats() {
    // From 16777216, which is 2^24, floats stand two apart, so 16777218 is the very next one and
    // the odd number between them cannot be held.
    std::vector<float> out = {0.1f,
                              0.5f,
                              2.0f,
                              -0.75f,
                              1e-4f,
                              1e-5f,
                              1.5e-5f,
                              0.001234f,
                              1e-7f,
                              100000.0f,
                              1e6f,
                              1.2e6f,
                              1234567.0f,
                              123456792.0f,
                              3e9f,
                              2.5e10f,
                              1e20f,
                              99999992.0f,
                              16777216.0f,
                              16777218.0f,
                              33554432.0f,
                              9.5f,
                              1.25f,
                              1.0f / 3.0f,
                              2.0f / 3.0f,
                              0.3f,
                              299792458.0f,
                              6.02214e23f,
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::lowest(),
                              std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::epsilon()};
    // Runs from the smallest subnormal, 2^-149, to the largest power of two a float holds, 2^127.
    // The neighbour below the smallest is 0, so zero is in the list as well.
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        out.insert(out.end(), {power, std::nextafter(power, 0.0f), std::nextafter(power, 1e30f)});
    }
    return out;
}

// A spread over every bit pattern of a positive float, finite or not, by a prime stride.
template <class Check>
void everyKindOfFloat(Check check) {
    // 0x7f800000 is the pattern of infinity, and the loop stops short of it. Each exponent has
    // 2^23 patterns, so the stride of 15887 lands about 528 times in each.
    for (std::uint64_t bits = 1; bits < 0x7f800000u; bits += 15887)
        check(floatOfBits(static_cast<std::uint32_t>(bits)));
    for (const float f : awkwardFloats()) check(f);
}

TEST(FloatText, WritesTheShortestTextThatReadsBackTheSameFloatLaidOutAsToCharsDoes) {
    struct Case {
        float value;
        const char* text;
    };
    // The shorter layout wins, and a tie goes to the plain one: 1e+06 has 5 characters against 7
    // for 1000000, but 1.2e+06 has 7, as many as 1200000. A plain whole number shows its true
    // digits: 1.2345679e+08 would read back as the same float, yet the text ends in 792, not 790.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {2.0f, "2"},
        {-0.75f, "-0.75"},
        {1e-4f, "1e-04"},
        {1e-5f, "1e-05"},
        {1.5e-5f, "1.5e-05"},
        {0.001234f, "0.001234"},
        {100000.0f, "1e+05"},
        {1e6f, "1e+06"},
        {1.2e6f, "1200000"},
        {1234567.0f, "1234567"},
        {123456792.0f, "123456792"},
        {99999992.0f, "99999992"},
        {3e9f, "3e+09"},
        {1e20f, "1e+20"},
        {1.0f / 3.0f, "0.33333334"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatText::shortest(c.value), c.text) << c.text;
}

// The desktop build wrote floats with std::to_chars; what it writes now is the same, byte for
// byte. (The browser's library has no floating-point to_chars to compare with.)
TEST(FloatText, WritesWhatTheStandardLibraryWritesForEveryKindOfFloat) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    int differ = 0;
    everyKindOfFloat([&](float f) {
        // The stride gives positive floats, so the sign is tried here.
        for (const float v : {f, -f}) {
            char text[64];
            // to_chars writes no terminating zero; ptr marks the end of the text.
            const auto end = std::to_chars(text, text + sizeof text, v).ptr;
            // Every difference is counted, but only the first ten are printed, so a broad failure
            // does not flood the log.
            if (FloatText::shortest(v) != std::string(text, end) && ++differ <= 10)
                ADD_FAILURE() << "to_chars writes " << std::string(text, end) << ", we write "
                              << FloatText::shortest(v);
        }
    });
    EXPECT_EQ(differ, 0);
#else
    GTEST_SKIP() << "this C++ library has no floating-point to_chars";
#endif
}

TEST(FloatText, EveryFloatReadsBackFromItsTextBitForBit) {
    int differ = 0;
    everyKindOfFloat([&](float f) {
        // The text becomes a double and then a float. That is two roundings, and together they
        // must land on the float it came from.
        const std::optional<double> back = FloatText::read(FloatText::shortest(f));
        if ((!back || floatBits(static_cast<float>(*back)) != floatBits(f)) && ++differ <= 10)
            ADD_FAILURE() << FloatText::shortest(f) << " does not read back as itself";
    });
    EXPECT_EQ(differ, 0);
}

TEST(FloatText, ReadsWhatFromCharsReadsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The whole text must be a number, so "1e" is refused rather than read as 1. 1e-310 is a
    // subnormal double and still counts, while 1e400 and 1e-400 are refused instead of becoming
    // infinity or 0; 0e-500 is zero whatever its exponent. "inf" and "nan" are refused too, though
    // shortest writes them.
    const Case cases[] = {
        {"0", 0.0},
        {"-1.5", -1.5},
        {".5", 0.5},
        {"1.", 1.0},
        {"5.e3", 5000.0},
        {"1e5", 1e5},
        {"1E5", 1e5},
        {"1e+5", 1e5},
        {"2e-3", 2e-3},
        {"00012", 12.0},
        {"1e308", 1e308},
        {"1e-310", 1e-310},
        {"0e-500", 0.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatText::read(c.text), c.value) << '"' << c.text << '"';
}

// The store's dump is JSON that any reader takes back to the same floats; JSON numbers of a
// scene come back from their text as the same double.
TEST(FloatText, TheStoresFloatsAndJsonNumbersRoundTripThroughTheirText) {
    test::TempDir dir;
    PreferenceStore store(dir / "prefs.sqlite", nullptr);
    const std::vector<float> floats = awkwardFloats();
    // Keys go by position because some floats are in the list twice: 0.5 is named and is also a
    // power of two.
    for (size_t i = 0; i < floats.size(); ++i) store.setFloat("F" + std::to_string(i), floats[i]);
    const nlohmann::json dump = nlohmann::json::parse(store.toJson());
    for (size_t i = 0; i < floats.size(); ++i) {
        // A float such as 2 is written without a point and parsed as a JSON integer; get<double>
        // converts that as well.
        const float back = static_cast<float>(dump.at("F" + std::to_string(i)).get<double>());
        EXPECT_EQ(floatBits(back), floatBits(floats[i])) << FloatText::shortest(floats[i]);
    }
    // Each text is already in the form dump gives, so it must come back letter for letter. The
    // long one near 3.4e+38 is the largest float written with a double's digits.
    for (const char* text : {"0.1", "1e-05", "123456792", "3.4028234663852886e+38", "0.30000000000000004", "-2.5"})
        EXPECT_EQ(nlohmann::json::parse(text).dump(), text);
}

}  // namespace
}  // namespace furrow
