/*
 * Runs the game's binary with scripts that claim the free-cash offer, change screens and start
 * again, and checks the money, the controls and the stored values. Runs within a test share one
 * store, which carries the cool-down from one to the next.
 */
#include <gtest/gtest.h>

#include "tests/app/BinaryRun.h"

namespace furrow::test {
namespace {

// The free-cash offer of the game's own menus, through the real binary, headless, on one store
// across runs: its three-minute cool-down is not undone by another screen or a new start.
class FreeCashAcrossRunsTest : public ::testing::Test {
protected:
    // Puts a common opening before the script, so a run starts on the Main Menu with two frames
    // played before the first command of the test.
    RunResult run(const std::string& script) {
        writeFile(dir / "run.furrow", "set int setting 1\nscene \"Main Menu\"\nframes 2\n" + script);
        return runFurrow(dir,
                         {"--headless", "--prefs", (dir / "prefs.sqlite").string(), "--log", (dir / "log.txt").string(),
                          "--scene", "Main Menu", "--script", (dir / "run.furrow").string()});
    }
    TempDir dir;
};

TEST_F(FreeCashAcrossRunsTest, TheCoolDownHoldsOnEveryScreenAndInTheNextRunUntilItsThreeMinutesAreOver) {
    const RunResult first = run(
        "press showDialogButton\npress WatchNowButton\nframes 1\n"
        "expect int TotalEarning == 100\n"
        "expect no-control showDialogButton\n"
        "scene \"Vehicle Selection\"\nframes 2\n"
        "expect no-control showDialogButton\n"
        "scene \"Main Menu\"\nframes 2\n"
        "expect no-control showDialogButton\n");
    // The second run builds on the store this one leaves, so a failure here ends the test.
    ASSERT_EQ(first.status, 0) << first.out << first.err;

    // The total is still 100 at the start, so a restart pays nothing. 181 seconds is one more than
    // the 180 of the cool-down; then a second claim brings 200.
    const RunResult second = run(
        "expect no-control showDialogButton\n"
        "expect text Ui/FreeCashTimer contains \"Remaing Time For Free cash 00:0\"\n"
        "expect int TotalEarning == 100\n"
        "seconds 181\n"
        "expect control showDialogButton\n"
        "expect text Ui/FreeCashTimer == \"\"\n"
        "expect string FreeCashStart == \"\"\n"
        "press showDialogButton\npress WatchNowButton\nframes 1\n"
        "expect int TotalEarning == 200\n");
    EXPECT_EQ(second.status, 0) << second.out << second.err;
}

TEST_F(FreeCashAcrossRunsTest, WithNoCoolDownTheMenusLogAndSaveNothingForTheOffer) {
    const RunResult idle = run(
        "seconds 4\n"
        "scene \"Vehicle Selection\"\nseconds 4\n"
        "expect control showDialogButton\n"
        "dump prefs\n");
    ASSERT_EQ(idle.status, 0) << idle.out << idle.err;
    // The spelling must stay as the game logs it, or this check would pass whatever the log holds.
    EXPECT_EQ(readFile(dir / "log.txt").find("Time Diffeence"), std::string::npos)
        << "no refresh while nothing counts down";
    // The quotes belong to the search, so a longer key that merely contains one of these names
    // does not match.
    for (const char* key : {"\"Time\"", "\"FreeCashStart\"", "\"ButtonEnabled\""})
        EXPECT_EQ(idle.out.find(key), std::string::npos) << key << " in " << idle.out;
}

}  // namespace
}  // namespace furrow::test
