#include <gtest/gtest.h>

#include "tests/app/BinaryRun.h"

namespace furrow::test {
namespace {

// The settings a player leaves in the main menu's panel are there at the next start: window
// size and full screen, sound level, steering mode and the guide lines. Both runs are the windowed game (SDL's
// off-screen window, so that no display is needed) on one store.
class SettingsAcrossRunsTest : public ::testing::Test {
protected:
    SettingsAcrossRunsTest() { offscreenVideo(true); }
    RunResult run(const std::string& script, std::vector<std::string> extra = {}) {
        writeFile(dir / "run.furrow", script);
        std::vector<std::string> args = {
            "--prefs",  (dir / "prefs.sqlite").string(), "--log", (dir / "log.txt").string(), "--scene", "Main Menu",
            "--script", (dir / "run.furrow").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return runFurrow(dir, args);
    }
    TempDir dir;
};

TEST_F(SettingsAcrossRunsTest, WindowSoundLevelSteeringAndGuideLinesComeBackOnTheNextStart) {
    const ScopedEnv noSoundCard("ALSOFT_DRIVERS", "null");
    const RunResult first = run(
        "frames 2\n"
        "expect text Ui/Settings/Panel/Volume/Value == \"100 %\"\n"
        "expect text Ui/Settings/Panel/WindowRows/Value contains \"900 \u00d7 540 at \"\n"
        "press VolumeDown\npress VolumeDown\npress VolumeDown\n"
        "expect text Ui/Settings/Panel/Volume/Value == \"70 %\"\n"
        "press tilt\n"
        "expect no-control ShowGuideLines\n"
        "press HideGuideLines\n"
        "expect int furrow.guide.lines == 0\n"
        "press FullScreenButton\nframes 2\n"
        "expect text Ui/Settings/Panel/WindowRows/FullScreen/Label == On\n",
        {"--size", "900x540"});
    ASSERT_EQ(first.status, 0) << first.err;

    const RunResult second = run(
        "frames 2\n"
        "press SettingsButton\nframes 1\n"
        "expect text Ui/Settings/Panel/Volume/Value == \"70 %\"\n"
        "expect float furrow.sound.level == 0.7\n"
        "expect int Tilt == 1\n"
        "expect control ShowGuideLines\n"
        "expect no-control HideGuideLines\n"
        "expect text Ui/Settings/Panel/WindowRows/Value contains \"full screen\"\n"
        "press FullScreenButton\nframes 2\n"
        "expect text Ui/Settings/Panel/WindowRows/Value contains \"900 \u00d7 540 at \"\n"
        "expect text Ui/Settings/Panel/WindowRows/FullScreen/Label == Off\n");
    ASSERT_EQ(second.status, 0) << second.err;

    // Left windowed, it starts windowed at that size again.
    const RunResult third = run(
        "frames 2\npress SettingsButton\nframes 1\n"
        "expect text Ui/Settings/Panel/WindowRows/Value contains \"900 \u00d7 540 at \"\n");
    EXPECT_EQ(third.status, 0) << third.err;
}

}  // namespace
}  // namespace furrow::test
