/*
 * Pins what Options::parse makes of a command line together with XDG_DATA_HOME and HOME: the
 * default places for the store and screenshots, and the autopilot's settings. Refusals arrive as
 * UsageError, and the autopilot cases compare the whole message.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

TEST(Options, TheStoreAndScreenshotsLiveInThePlayersDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;  // null: none can be named
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/furrow"},
        {"", "/home/me", "/home/me/.local/share/furrow"},
        {"data/me", "/home/me", "/home/me/.local/share/furrow"},  // relative: ignored
        {nullptr, "/home/me", "/home/me/.local/share/furrow"},
        {nullptr, nullptr, nullptr},
    };
    // Both variables are set anew for each row. A usable XDG_DATA_HOME wins over HOME: "/data/me"
    // gives /data/me/furrow, while an empty or relative value falls back to .local/share/furrow
    // under HOME.
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        if (!c.folder) {
            EXPECT_THROW(Options::parse({}), UsageError) << "without a folder the store needs --prefs";
            // Naming the store is enough to start without a data folder, but the screenshots
            // folder has no such substitute here and stays empty.
            const Options o = Options::parse({"--prefs", "p.sqlite"});
            EXPECT_TRUE(o.screenshots.empty());
            continue;
        }
        const Options o = Options::parse({});
        EXPECT_EQ(o.prefs, std::filesystem::path(c.folder) / "prefs.sqlite");
        EXPECT_EQ(o.screenshots, std::filesystem::path(c.folder) / "screenshots");
    }
}

// The autopilot's handicaps: read with the demo or a script, each in its range, and refused
// with what it expects otherwise.
TEST(Options, TheAutopilotsHandicapsAreReadInTheirRangesAndRefusedOutside) {
    const Options o = Options::parse({"--prefs", "p.sqlite", "--demo", "--autopilot-reaction", "0.3",
                                      "--autopilot-rate", "4", "--autopilot-noise", "5", "--autopilot-seed", "7",
                                      "--autopilot-keys"});
    // The literal has to be 0.3f: widened to double it is about 0.3000000119, too far from the
    // double 0.3 for the few units in the last place that this macro allows.
    EXPECT_DOUBLE_EQ(o.autopilot.reactionSeconds, 0.3f);
    EXPECT_DOUBLE_EQ(o.autopilot.rateHz, 4.0);
    EXPECT_FLOAT_EQ(o.autopilot.noiseDegrees, 5.0f);
    EXPECT_EQ(o.autopilot.seed, 7u);
    EXPECT_TRUE(o.autopilot.keysOnly);
    EXPECT_FALSE(Options::parse({"--prefs", "p.sqlite", "--demo"}).autopilot.any()) << "none by default";
    EXPECT_TRUE(Options::parse({"--prefs", "p.sqlite", "--script", "s.furrow", "--autopilot-keys"}).autopilot.keysOnly);

    // The numeric rows step just past a limit, such as 61 for a rate of 1 to 60, or give something
    // that is no usable number. "nan" needs its own row because every ordered comparison with it
    // is false, so a test for "below 0 or above 45" would let it through.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--demo", "--autopilot-reaction", "2.5"}, "--autopilot-reaction expects a number from 0 to 2, got \"2.5\""},
        {{"--demo", "--autopilot-reaction", "-0.1"}, "--autopilot-reaction expects a number from 0 to 2, got \"-0.1\""},
        {{"--demo", "--autopilot-reaction", "soon"}, "--autopilot-reaction expects a number from 0 to 2, got \"soon\""},
        {{"--demo", "--autopilot-rate", "0"}, "--autopilot-rate expects a number from 1 to 60, got \"0\""},
        {{"--demo", "--autopilot-rate", "61"}, "--autopilot-rate expects a number from 1 to 60, got \"61\""},
        {{"--demo", "--autopilot-noise", "46"}, "--autopilot-noise expects a number from 0 to 45, got \"46\""},
        {{"--demo", "--autopilot-noise", "nan"}, "--autopilot-noise expects a number from 0 to 45, got \"nan\""},
        {{"--demo", "--autopilot-seed", "-1"},
         "--autopilot-seed expects a whole number from 0 to 2147483647, got \"-1\""},
        {{"--demo", "--autopilot-seed", "1.5"},
         "--autopilot-seed expects a whole number from 0 to 2147483647, got \"1.5\""},
        {{"--demo", "--autopilot-rate"}, "--autopilot-rate needs a value"},
        {{"--autopilot-noise", "5"}, "--autopilot-noise goes with --demo or --script, where the autopilot drives"},
        {{"--autopilot-keys", "--autopilot-seed", "2"},
         "--autopilot-keys goes with --demo or --script, where the autopilot drives"},
    };
    for (Case& c : cases) {
        // The store is named first so that a missing data folder cannot be what is refused.
        // Putting it in front also keeps "--autopilot-rate" last in its row, where it has no value
        // after it.
        c.args.insert(c.args.begin(), {"--prefs", "p.sqlite"});
        try {
            Options::parse(c.args);
            ADD_FAILURE() << c.error << " was not refused";
        } catch (const UsageError& e) {
            // The text is compared as well as the type, since a UsageError about another option
            // would otherwise pass for the right one.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace
}  // namespace furrow::test
