/*
 * Checks how a scene script numbers and saves screenshots. It keeps a counter in the store under
 * "capturescreenshot", creates it with 1, and raises it before each use, so the first file is
 * Screenshot2.png. Mouse button 1 saves an enlarged picture on every frame it is held, while F12
 * saves one per press at the screen's own size. The client fixtures render real pictures that are
 * loaded back and measured; the headless one shows that the counter moves without them.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "engine/input/Input.h"
#include "game/menus/ScreenShotsScript.h"
#include "tests/TestSupport.h"
#include "tests/client/ClientFixture.h"
#include "tests/game/GameFixture.h"

namespace furrow {
namespace {

// The box stands in front of the camera, 4 units away, so its colour fills the middle of a saved
// picture. That colour is about (0.78, 0.22, 0.18), which the red and green limits in the first
// test rely on.
const char* const kScene = R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -4],
    "components": [{"type": "Camera"}]},
  {"name": "Box", "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": "#c8372d"}]},
  {"name": "Shots", "components": [{"type": "ScreenShotsScript"}]}]})";

class ScreenShotsScriptTest : public test::ClientFixture {
protected:
    // A small screen keeps the pictures small: four times 160 x 96 is the 640 x 384 expected of a
    // held shot.
    ScreenShotsScriptTest() : ClientFixture(false, 160, 96) {}
};

TEST_F(ScreenShotsScriptTest, EachHeldFrameSavesTheNextNumberAtFourTimesTheSize) {
    scene("Shots", kScene);
    load("Shots");
    // The counter is created in this frame, before any button is down.
    frames(1);
    EXPECT_EQ(store->getInt("capturescreenshot"), 1) << "created with 1 at the start";
    Input& input = engine->get<Input>();
    input.pressMouse(1, {10, 10});
    // Three held frames raise the counter from 1 to 2, 3 and 4, one file each.
    frames(3);
    input.releaseMouse(1, {10, 10});
    frames(2);
    for (int n : {2, 3, 4}) {
        const auto file = dir / ("Screenshot" + std::to_string(n) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const test::Picture shot = test::Picture::load(file);
        EXPECT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(640, 384));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Screenshot1.png")) << "the counter is raised before use";
    EXPECT_FALSE(std::filesystem::exists(dir / "Screenshot5.png")) << "released, no more";
    EXPECT_EQ(store->getInt("capturescreenshot"), 4);
    EXPECT_EQ(path("Shots").getComponent<ScreenShotsScript>()->imagenumber, 4);
    EXPECT_TRUE(engine->log().seen("Screen Shot"));
    // The red box is in the middle of what was saved.
    const test::Picture shot = test::Picture::load(dir / "Screenshot2.png");
    // Averages the central tenth of the picture each way, so a single odd pixel cannot decide the
    // result. High red with low green tells the box from a grey or white background.
    const glm::vec3 middle = shot.mean(0.45f, 0.45f, 0.55f, 0.55f);
    EXPECT_GT(middle.r, 0.35f);
    EXPECT_LT(middle.g, 0.3f);
}

TEST_F(ScreenShotsScriptTest, F12SavesOneAtTheScreenSizeIntoAFolderMadeWhenNeeded) {
    const auto folder = dir / "furrow" / "screenshots";
    // Two nested folders are named and not created here, so saving has to make them.
    engine->get<ScreenCapture>().setFolder(folder);
    scene("Shots", kScene);
    load("Shots");
    frames(1);
    input().pressKey("f12");
    // The key stays down for three frames; the mouse button would have saved three pictures in
    // that time.
    frames(3);
    input().releaseKey("f12");
    frames(1);
    ASSERT_TRUE(std::filesystem::exists(folder / "Screenshot2.png"));
    const test::Picture shot = test::Picture::load(folder / "Screenshot2.png");
    EXPECT_EQ(glm::ivec2(shot.width, shot.height), glm::ivec2(160, 96));
    EXPECT_FALSE(std::filesystem::exists(folder / "Screenshot3.png")) << "one a press, however long it is held";
    ASSERT_EQ(engine->notices().shown().size(), 1u);
    EXPECT_EQ(engine->notices().shown()[0].text, "Screenshot saved in " + folder.string());
}

// A new or reset store counts from 1 again: the screenshots of earlier runs in the folder are
// passed over, never written over.
TEST_F(ScreenShotsScriptTest, AFreshStoreNeverWritesOverAnEarlierScreenshot) {
    const auto folder = dir / "shots";
    std::filesystem::create_directories(folder);
    // With the counter at 1, the first press passes over 2 and 3 and saves 4; the second passes
    // over 5 and saves 6.
    for (const char* earlier : {"Screenshot2.png", "Screenshot3.png", "Screenshot5.png"})
        test::writeFile(folder / earlier, "an earlier run's");
    engine->get<ScreenCapture>().setFolder(folder);
    scene("Shots", kScene);
    load("Shots");
    frames(1);
    // The frame after the release lets the next pressKey count as a new press.
    for (int press = 0; press < 2; ++press) {
        input().pressKey("f12");
        frames(1);
        input().releaseKey("f12");
        frames(1);
    }
    for (const char* earlier : {"Screenshot2.png", "Screenshot3.png", "Screenshot5.png"})
        EXPECT_EQ(test::readFile(folder / earlier), "an earlier run's") << earlier;
    EXPECT_EQ(test::Picture::load(folder / "Screenshot4.png").width, 160);
    EXPECT_EQ(test::Picture::load(folder / "Screenshot6.png").width, 160);
    // The counter ends on the last number used, the skipped ones included.
    EXPECT_EQ(store->getInt("capturescreenshot"), 6);
    // Three earlier files and two new ones make five, so anything else left in the folder would
    // show in the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 5)
        << "a temporary file left";
}

class PhoneScreenShotsTest : public test::ClientFixture {
protected:
    // Differs from the first fixture in the platform kind alone, so the same scene and key must
    // now do nothing.
    PhoneScreenShotsTest() : ClientFixture(false, 160, 96, PlatformKind::Phone) {}
};

TEST_F(PhoneScreenShotsTest, AnF12KeyIsNoScreenshotKeyOnAPhone) {
    scene("Shots", kScene);
    load("Shots");
    frames(1);
    input().pressKey("f12");
    frames(2);
    EXPECT_EQ(store->getInt("capturescreenshot"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "Screenshot2.png"));
}

class HeadlessScreenShotsTest : public test::GameFixture {};

TEST_F(HeadlessScreenShotsTest, WithoutARendererTheCounterStillCounts) {
    // Stored before the scene loads, so the script finds a counter and must not start again from
    // 1.
    store->setInt("capturescreenshot", 7);
    scene("Shots", kScene);
    load("Shots");
    input().pressMouse(1, {10, 10});
    // The button is already down for both frames, so the counter goes 7, 8, 9. Screenshot8.png
    // would have been the first file.
    frames(2);
    EXPECT_EQ(store->getInt("capturescreenshot"), 9) << "an existing counter is kept and raised each held frame";
    EXPECT_TRUE(engine->log().seen("Screen Shot"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Screenshot8.png"));
}

}  // namespace
}  // namespace furrow
