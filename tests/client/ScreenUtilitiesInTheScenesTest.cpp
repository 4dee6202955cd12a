/*
 * Runs the game's own scenes in a small view and checks what the screen utilities leave behind:
 * screenshot files, the forced orientation and the number of requests for immersive mode. The base
 * fixture runs as a desktop, and the one derived from it runs the same scenes as a phone. Each
 * test loads a scene and lets frames pass before it looks at the engine's state.
 */
#include <gtest/gtest.h>

#include "engine/android/ImmersiveModePlugin.h"
#include "engine/core/ScreenCapture.h"
#include "tests/client/ClientFixture.h"

namespace furrow {
namespace {

// The game's own scenes carry the screen utilities where they work: a screenshot key on every
// screen, immersive mode from the first screens on, landscape forced by the menus.
class ScreenUtilitiesInTheScenesTest : public test::ClientFixture {
protected:
    explicit ScreenUtilitiesInTheScenesTest(PlatformKind platform = PlatformKind::Desktop)
        : ClientFixture(true, 160, 96, platform) {}
};

TEST_F(ScreenUtilitiesInTheScenesTest, F12SavesAScreenshotOnEveryScreen) {
    const auto folder = dir / "screenshots";
    engine->get<ScreenCapture>().setFolder(folder);
    int number = 1;
    // The count is raised before it is used and runs on across the scenes, so Splash gives
    // Screenshot2.png and Game Over, the eighth, gives Screenshot9.png.
    for (const char* name :
         {"Splash", "Main Menu", "Vehicle Selection", "Level Selection", "Level1", "Level12", "Level21", "Game Over"}) {
        SCOPED_TRACE(name);
        load(name);
        frames(2);
        input().pressKey("f12");
        frames(1);
        input().releaseKey("f12");
        frames(1);
        EXPECT_TRUE(std::filesystem::exists(folder / ("Screenshot" + std::to_string(++number) + ".png")));
    }
}

TEST_F(ScreenUtilitiesInTheScenesTest, TheMenusForceLandscapeAndTheDesktopKeepsItsWindowed) {
    for (const char* name : {"Splash", "Main Menu"}) {
        // Cleared before each load, or the value left by Splash would let Main Menu pass without
        // forcing anything.
        engine->screen().orientation = Screen::Orientation::Any;
        load(name);
        frames(1);
        EXPECT_EQ(engine->screen().orientation, Screen::Orientation::LandscapeLeft) << name;
    }
    EXPECT_EQ(engine->get<ImmersiveModePlugin>().enableCalls(), 0) << "the development host asks for no immersive mode";
}

class PhoneScreenUtilitiesTest : public ScreenUtilitiesInTheScenesTest {
protected:
    PhoneScreenUtilitiesTest() : ScreenUtilitiesInTheScenesTest(PlatformKind::Phone) {}
};

TEST_F(PhoneScreenUtilitiesTest, ThePhoneGoesImmersiveFromTheSplashOnAndAgainOnTheMenu) {
    load("Splash");
    frames(2);
    const ImmersiveModePlugin& plugin = engine->get<ImmersiveModePlugin>();
    EXPECT_TRUE(plugin.immersive());
    EXPECT_EQ(plugin.enableCalls(), 1);
    load("Main Menu");
    frames(2);
    EXPECT_EQ(plugin.enableCalls(), 2) << "the menu's copy asks once more, then goes";
    int survivors = 0;
    // The comparison adds 1 for each root of that name, so a second copy left by the menu would
    // give 2.
    for (GameObject* root : engine->world().roots()) survivors += root->name() == "Immersive Mode";
    EXPECT_EQ(survivors, 1);
}

}  // namespace
}  // namespace furrow
