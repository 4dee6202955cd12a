#include <gtest/gtest.h>

#include "tests/app/BinaryRun.h"
#include "tests/client/ClientFixture.h"

namespace furrow::test {
namespace {

// The phone played in a window of a phone's size (--platform phone --size 800x480), as the
// windowed binary runs it (SDL's off-screen window, so no display is needed), from a fresh store.
class PhoneWindowTest : public ::testing::Test {
protected:
    PhoneWindowTest() { offscreenVideo(true); }
    RunResult run(const std::string& script) {
        writeFile(dir / "run.furrow", script);
        // No ad comes up over the screens, however slowly the first frames are drawn.
        writeFile(
            dir / "ads.json",
            R"({"admob": {"loadSeconds": 3600}, "audience": {"loadSeconds": 3600}, "video": {"loadSeconds": 3600}})");
        return runFurrow(dir, {"--platform", "phone", "--size", "800x480", "--prefs", (dir / "prefs.sqlite").string(),
                               "--ads", (dir / "ads.json").string(), "--script", (dir / "run.furrow").string()});
    }
    std::string shot(const char* name) { return (dir / name).string(); }
    TempDir dir;
};

// Immersive mode hides a phone's bars; it must not take a window that was given its size to the
// whole display, or the screens are laid out for the display while only the window shows.
TEST_F(PhoneWindowTest, TheScreensKeepTheWindowsSizeAndTheFirstRunSettingsCloseWithATap) {
    const ScopedEnv noSoundCard("ALSOFT_DRIVERS", "null");
    const RunResult r = run(
        "frames 3\n"
        "screenshot " +
        shot("splash.png") +
        "\n"
        "scene \"Main Menu\"\n"
        "frames 3\n"
        "screenshot " +
        shot("menu.png") +
        "\n"
        "expect control closeBtn\n"
        // The panel's close button: 30 in from the top right of the 660 x 266 panel centred on the screen.
        "touch begin 1 700 343\nframes 1\ntouch end 1 700 343\nframes 1\n"
        "expect no-control closeBtn\n"
        "expect control Play\n");
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    for (const char* name : {"splash.png", "menu.png"}) {
        const Picture picture = Picture::load(dir / name);
        EXPECT_EQ(picture.width, 800) << name;
        EXPECT_EQ(picture.height, 480) << name;
    }
}

}  // namespace
}  // namespace furrow::test
