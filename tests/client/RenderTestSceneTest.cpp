/*
 * Runs the game binary with small scripts and judges it from outside, by exit status, error
 * output, log text and screenshot. Picture checks ask what share of a region passes a loose colour
 * test, so they tolerate small rendering changes. A run must succeed before its screenshot is
 * loaded, because loading throws when the picture cannot be read. The later tests take away sound,
 * display or write access and check what the game reports.
 */
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "tests/app/BinaryRun.h"
#include "tests/client/ClientFixture.h"

namespace furrow {
namespace {

// Blue may fall just short of green, so a pale cyan such as (0.4, 0.6, 0.58) passes: 0.58 is at
// least 0.57. Greys fail because blue must exceed red.
bool skyish(glm::vec3 c) { return c.b > c.r && c.b >= c.g * 0.95f && c.b > 0.45f; }
// Accepts grass green or soil brown. Tractor red such as (0.6, 0.3, 0.2) passes too, so this test
// alone cannot tell the tractor from the ground.
bool groundish(glm::vec3 c) { return (c.g > c.b * 1.2f && c.g > 0.25f) || (c.r > c.b * 1.3f && c.r > 0.3f); }
// Red must be 1.8 times both other channels: with red 0.6, green 0.3 passes (0.54) but 0.34 does
// not (0.612), which keeps most browns out.
bool tractorRed(glm::vec3 c) { return c.r > 0.45f && c.r > 1.8f * c.g && c.r > 1.8f * c.b; }

// The windowed game, as a player starts it, draws the render test scene and saves a screenshot.
class RenderTestSceneTest : public ::testing::Test {
protected:
    RenderTestSceneTest() { test::offscreenVideo(false); }
    // Writes the script, then starts the game on the RenderTest scene with preferences and log
    // inside dir. Extra options go last. Runs within one test share the same preferences, log path
    // and script file, so a later run starts from what the earlier one left.
    test::RunResult run(const std::vector<std::string>& extra, const std::string& script) {
        test::writeFile(dir / "shot.furrow", script);
        std::vector<std::string> args = {
            "--prefs",  (dir / "prefs.sqlite").string(), "--log", (dir / "log.txt").string(), "--scene", "RenderTest",
            "--script", (dir / "shot.furrow").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::runFurrow(dir, args);
    }
    test::TempDir dir;
};

TEST_F(RenderTestSceneTest, SkyAboveGroundBelowTheTractorInTheMiddleAndTheHudOnTop) {
    const auto r = run({}, "frames 5\nscreenshot " + (dir / "shot.png").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const test::Picture shot = test::Picture::load(dir / "shot.png");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_GT(shot.share(0.35f, 0.12f, 0.65f, 0.26f, skyish), 0.8f) << "sky in the upper part";
    EXPECT_GT(shot.share(0.3f, 0.85f, 0.7f, 0.9f, groundish), 0.6f) << "ground in the lower part";
    EXPECT_GT(shot.share(0.46f, 0.45f, 0.62f, 0.56f, tractorRed), 0.25f) << "the red tractor in the middle";
    // The HUD: the cash panel's dark plate and white figures in the top left corner.
    EXPECT_GT(shot.share(0.02f, 0.03f, 0.19f, 0.11f, [](glm::vec3 c) { return c.r + c.g + c.b > 2.7f; }), 0.05f);
    // The three channels add up to at most 3, so below 0.8 means an average under 0.27: the plate.
    // The figures above need an average over 0.9.
    EXPECT_GT(shot.share(0.02f, 0.03f, 0.19f, 0.11f, [](glm::vec3 c) { return c.r + c.g + c.b < 0.8f; }), 0.3f);
    EXPECT_GT(shot.colours(0, 0, 1, 1), 300u) << "not blank, not one colour";
}

// The first level as a player starts it, with tractor 1 chosen: the same picture, its HUD made
// of the level's own UI objects.
TEST_F(RenderTestSceneTest, LevelOneShowsTheFarmTheTractorAndItsHud) {
    // Calls runFurrow directly because run() always names the RenderTest scene. The script sets
    // level and vehicle before any frame is drawn.
    test::writeFile(dir / "shot.furrow",
                    "set int Level 1\nset int Vehicle 1\nframes 20\nscreenshot " + (dir / "shot.png").string() + "\n");
    const auto r = test::runFurrow(dir, {"--prefs", (dir / "prefs.sqlite").string(), "--scene", "Level1", "--script",
                                         (dir / "shot.furrow").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const test::Picture shot = test::Picture::load(dir / "shot.png");
    EXPECT_GT(shot.share(0.35f, 0.12f, 0.65f, 0.18f, skyish), 0.8f) << "sky in the upper part";
    // Ground either side of the cultivator, above the tutorial's banner at the foot of the screen.
    EXPECT_GT(shot.share(0.24f, 0.74f, 0.38f, 0.8f, groundish), 0.6f) << "ground in the lower part, left";
    EXPECT_GT(shot.share(0.62f, 0.74f, 0.76f, 0.8f, groundish), 0.6f) << "ground in the lower part, right";
    EXPECT_GT(shot.share(0.45f, 0.45f, 0.55f, 0.58f, tractorRed), 0.25f) << "the red tractor in the middle";
    // Low blue rules out white, so a yellow or orange such as (1.0, 0.6, 0.1) counts while pale
    // sky does not.
    EXPECT_GT(
        shot.share(0.93f, 0.2f, 0.97f, 0.45f, [](glm::vec3 c) { return c.r > 0.8f && c.g > 0.45f && c.b < 0.35f; }),
        0.5f)
        << "the fuel bar, full";
    EXPECT_GT(shot.colours(0, 0, 1, 1), 300u);
}

TEST_F(RenderTestSceneTest, APhoneSizedWindowShowsTheSameFarm) {
    // 800x480 is a 5:3 window, narrower in shape than 1280x720. The regions are fractions, so the
    // same sky and tractor checks carry over.
    const auto r = run({"--size", "800x480"}, "frames 3\nscreenshot " + (dir / "shot.png").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const test::Picture shot = test::Picture::load(dir / "shot.png");
    EXPECT_EQ(shot.width, 800);
    EXPECT_EQ(shot.height, 480);
    EXPECT_GT(shot.share(0.35f, 0.12f, 0.65f, 0.26f, skyish), 0.8f);
    EXPECT_GT(shot.share(0.46f, 0.45f, 0.62f, 0.56f, tractorRed), 0.25f);
}

// While another game uses the store, this one cannot save: a banner across the top says so.
TEST_F(RenderTestSceneTest, AStoreThatCannotBeWrittenIsToldOnScreen) {
    auto banner = [](glm::vec3 c) { return c.r + c.g + c.b < 0.75f; };  // its dark plate
    const std::string script = "frames 3\nscreenshot " + (dir / "shot.png").string() + "\n";
    // A first run with the store free shows that this region is not dark by itself; otherwise the
    // later banner check would prove nothing.
    ASSERT_EQ(run({}, script).status, 0);
    EXPECT_LT(test::Picture::load(dir / "shot.png").share(0.68f, 0.04f, 0.84f, 0.12f, banner), 0.01f)
        << "no banner while all is well";

    // Has to stay alive through the next run, since it plays the other game that holds the store.
    const PreferenceStore otherGame(dir / "prefs.sqlite", nullptr);
    const auto r = run({}, script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(test::readFile(dir / "log.txt").find("cannot be written (another game is using it)"), std::string::npos);
    EXPECT_GT(test::Picture::load(dir / "shot.png").share(0.68f, 0.04f, 0.84f, 0.12f, banner), 0.5f) << "the banner";
}

TEST_F(RenderTestSceneTest, ACaptureIntoAMissingFolderIsAScriptError) {
    const auto r = run({}, "frames 1\nscreenshot " + (dir / "no" / "such" / "shot.png").string() + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("does not exist"), std::string::npos) << r.err;
}

TEST_F(RenderTestSceneTest, WithoutSoundHardwareTheGameSaysSoundIsOffAndGoesOn) {
    // The lambda limits the changed environment to the run: noSound is destroyed once the result
    // has been made, before the checks.
    const auto r = [&] {
        const test::ScopedEnv noSound("ALSOFT_DRIVERS", "none-such");
        return run({}, "frames 2\n");
    }();
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = test::readFile(dir / "log.txt");
    EXPECT_NE(log.find("Sound is off: no audio device could be opened\n"), std::string::npos) << log;
    // First and last match coincide only if the text occurs once; the check above has already
    // ruled out no match at all.
    EXPECT_EQ(log.find("Sound is off"), log.rfind("Sound is off")) << "said once";
    EXPECT_EQ(r.err.find("ALSA"), std::string::npos) << "the sound library's complaints stay hidden";
}

TEST_F(RenderTestSceneTest, WithoutADisplayTheWindowedRunSaysSoInOneLineWithStatus2) {
    struct Case {
        const char* driver;   // SDL_VIDEODRIVER, null: unset
        const char* display;  // DISPLAY, null: unset
        const char* says;
    } cases[] = {
        {nullptr, nullptr,
         "furrow: no display to open a window on; to play without one use --headless (furrow --headless --demo)\n"},
        {"none-such", ":0", "cannot start the video system"},
    };
    for (const Case& c : cases) {
        const auto r = [&] {
            const test::ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
            const test::ScopedEnv display("DISPLAY", c.display);
            // Cleared in both cases, so that a Wayland session on the machine running the tests is
            // not passed on to the game.
            const test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
            return run({}, "frames 1\n");
        }();
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << "the message says what to do instead";
        // The first newline must be the last character. Empty output would also satisfy this, as
        // both sides wrap to the largest size_t, but the text checks above exclude it.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST_F(RenderTestSceneTest, HeadlessRunsMakeNoWindowAndRefuseScreenshots) {
    const auto r = [&] {
        // A video driver that cannot start shows that headless mode never needs one: the run gets
        // as far as the screenshot command. Status 2 also marks a video failure, so the message
        // has to tell them apart.
        const test::ScopedEnv noVideo("SDL_VIDEODRIVER", "none-such");
        return run({"--headless"}, "frames 2\nscreenshot " + (dir / "shot.png").string() + "\n");
    }();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("screenshot needs a window"), std::string::npos) << r.err;
    const auto ok = run({"--headless"}, "frames 30\n");
    EXPECT_EQ(ok.status, 0) << ok.err;
}

}  // namespace
}  // namespace furrow
