/*
 * Checks that dates survive being packed into 64 bits, that spans print as text, and that the
 * clock follows either game time or the system. The fixture sets the time zone through the
 * environment and has the C library read it again, so that local and universal times differ by a
 * known hour. The expected values are worked out from ticks, ten million to the second.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameTime.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

// A zone an hour ahead of UTC (no summer time), so that local and UTC differ.
class DateTimeTest : public ::testing::Test {
protected:
    // The sign in a POSIX zone is what must be added to local time to reach UTC, so -1 means an
    // hour ahead. The variable is set before tzset() reads it.
    DateTimeTest() : zone_("TZ", "UTC-1") { tzset(); }
    ~DateTimeTest() override { tzset(); }
    static constexpr std::int64_t kHour = 3600 * TimeSpan::kTicksPerSecond;

private:
    ScopedEnv zone_;
};

TEST_F(DateTimeTest, PackedTimesRoundTripWithTheirMarks) {
    // The extra 0.1234567 s shows that packing keeps single ticks and does not round to seconds.
    const DateTime local = DateTime::local(2026, 1, 1, 12, 0, 0) + TimeSpan(1234567);
    const DateTime utc = local.toUniversalTime();
    EXPECT_EQ(local.ticks() - utc.ticks(), kHour);
    const DateTime unspecified(utc.ticks(), DateTime::Kind::Unspecified);

    const std::int64_t packedLocal = local.toBinary();
    EXPECT_LT(packedLocal, 0) << "the local mark is the top bit";
    // The mask keeps the low 62 bits, which hold the ticks; the two bits above them hold the kind.
    EXPECT_EQ(static_cast<std::uint64_t>(packedLocal) & ((std::uint64_t{1} << 62) - 1),
              static_cast<std::uint64_t>(utc.ticks()))
        << "a local time is packed as its instant in UTC";
    EXPECT_EQ(DateTime::fromBinary(packedLocal), local);

    // The top two bits of a UTC time are 01.
    EXPECT_EQ(static_cast<std::uint64_t>(utc.toBinary()) >> 62, 1u);
    EXPECT_EQ(DateTime::fromBinary(utc.toBinary()), utc);
    // An unspecified kind sets neither mark, so the packed value is the tick count itself.
    EXPECT_EQ(unspecified.toBinary(), utc.ticks());
    EXPECT_EQ(DateTime::fromBinary(unspecified.toBinary()), unspecified);

    // Both top bits set reads as local too.
    EXPECT_EQ(DateTime::fromBinary(
                  static_cast<std::int64_t>(static_cast<std::uint64_t>(utc.toBinary()) | (std::uint64_t{1} << 63))),
              local);
    EXPECT_EQ(DateTime::fromBinary(0), DateTime(0, DateTime::Kind::Unspecified)) << "00:00 on 1 January of year 1";
}

TEST(TimeSpanTest, TextHasDaysAndFractionsOnlyWhenItNeedsThem) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const std::int64_t s = TimeSpan::kTicksPerSecond;
    // For example, 86400 + 3723 seconds and one tick is one day, 1 h 2 min 3 s and a fraction of
    // 0.0000001. The fraction is printed with seven digits or left out.
    for (const Case& c : {Case{0, "00:00:00"}, Case{104 * s + s / 2, "00:01:44.5000000"}, Case{-5 * s, "-00:00:05"},
                          Case{(86400 + 3723) * s + 1, "1.01:02:03.0000001"},
                          Case{-(2 * 86400 + 180) * s, "-2.00:03:00"}, Case{180 * s, "00:03:00"}})
        EXPECT_EQ(TimeSpan(c.ticks).text(), c.text);
}

TEST_F(DateTimeTest, AFixedClockRunsWithTheUnscaledTimeAndCanBeSetBack) {
    GameTime time;
    Clock clock(DateTime::local(2026, 1, 1, 12, 0, 0), time);
    EXPECT_EQ(clock.now(), DateTime::local(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(clock.now().kind(), DateTime::Kind::Local);
    // The clock reads this field at each call, so setting it by hand moves the time without
    // running frames.
    time.unscaledTime = 75.5;
    EXPECT_EQ(clock.now() - DateTime::local(2026, 1, 1, 12, 0, 0), TimeSpan::fromSeconds(75.5));
    clock.adjust(TimeSpan::fromMinutes(-10));
    // The adjustment adds to the elapsed time: 75.5 - 600 leaves the clock 524.5 s before its
    // start.
    EXPECT_EQ(clock.now() - DateTime::local(2026, 1, 1, 12, 0, 0), TimeSpan::fromSeconds(75.5 - 600));
}

TEST_F(DateTimeTest, TheSystemClockIsNow) {
    const Clock clock;
    const std::int64_t unixNow = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t clockSeconds = (clock.utcNow().ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    // The two clocks are read at different moments and cut to whole seconds, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(clockSeconds), static_cast<double>(unixNow), 2.0);
    EXPECT_NEAR(static_cast<double>(clock.now().ticks() - clock.utcNow().ticks()), static_cast<double>(kHour),
                static_cast<double>(TimeSpan::kTicksPerSecond));
}

}  // namespace
}  // namespace furrow::test
