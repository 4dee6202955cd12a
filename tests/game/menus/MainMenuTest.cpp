/*
 * Drives the game's own main menu by firing the click handlers of its active buttons, then reads
 * the effects in the key store, the engine's screen and audio settings, and the visibility of the
 * menu's objects. Loading the scene again stands for a later visit: the store and the engine live
 * on, so what one visit saved decides what the next one shows. The last test instead launches the
 * whole program twice over one preferences file, to tell what survives a launch from what survives
 * only a reload.
 */
#include <gtest/gtest.h>

#include "app/Controls.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LinkOpener.h"
#include "engine/ui/Button.h"
#include "game/menus/MainMenu.h"
#include "tests/app/BinaryRun.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The game's own main menu scene.
class MainMenuTest : public GameFixture {
protected:
    MainMenuTest() : GameFixture(true) {}
    // Calling this again within a test makes a second visit with the store, volume and screen
    // settings left as they were.
    void enter() {
        load("Main Menu");
        frames(1);
    }
    MainMenu& menu() { return component<MainMenu>("Menu"); }
    // Takes the parents into account, so it suits whole panels. selfShown() reads only the
    // object's own flag, which makes the buttons inside the settings panel testable while the
    // panel is closed. A null reference counts as not shown in both.
    bool shown(GameObject* o) { return o && o->activeInHierarchy(); }
    bool selfShown(GameObject* o) { return o && o->activeSelf(); }
    // Clicks the active button of the scene bound to `handler`, as a tap would.
    void press(const std::string& handler) {
        // Only active buttons are found, so a test must open the panel that holds a button before
        // pressing it. The assertion ends this helper alone; the calling test goes on with the
        // failure recorded.
        Button* found = findControl(engine->world(), handler);
        ASSERT_NE(found, nullptr) << "no active button bound to " << handler;
        found->fire(Button::Event::Click);
    }
    float volume() { return engine->get<AudioSystem>().globalVolume(); }
};

TEST_F(MainMenuTest, TheFirstVisitOpensTheSettingsOnceAndLaterVisitsLeaveThemClosed) {
    enter();
    EXPECT_TRUE(shown(menu().settingUI));
    EXPECT_EQ(store->getInt("setting"), 1);
    EXPECT_EQ(engine->screen().sleepTimeout, Screen::kNeverSleep);
    press("closeBtn");
    EXPECT_FALSE(shown(menu().settingUI));
    // The key "setting" is now 1, so this visit must not open the panel by itself.
    enter();
    EXPECT_FALSE(shown(menu().settingUI));
    press("SettingsButton");
    EXPECT_TRUE(shown(menu().settingUI));
}

TEST_F(MainMenuTest, TheSteeringIndicatorFollowsTiltAndTheModeButtonsSaveIt) {
    struct Case {
        const char* what;
        // The absent case has to come first: it only skips the write, and a value stored by an
        // earlier case would still be there.
        int tilt;  // -1: the key is absent
        bool wheelShown;
    } cases[] = {{"absent", -1, true}, {"wheel", 0, true}, {"tilt", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tilt >= 0) store->setInt("Tilt", c.tilt);
        enter();
        EXPECT_EQ(selfShown(menu().Steering), c.wheelShown);
        EXPECT_EQ(selfShown(menu().Tilt), !c.wheelShown);
    }
    // Only the first of the three visits opened the panel, so it has to be opened here. The loop
    // ended with Tilt at 1, so pressing steering first is a real change, and tilt then changes it
    // back.
    press("SettingsButton");
    press("steering");
    EXPECT_TRUE(selfShown(menu().Steering));
    EXPECT_FALSE(selfShown(menu().Tilt));
    EXPECT_EQ(store->getInt("Tilt"), 0);
    press("tilt");
    EXPECT_FALSE(selfShown(menu().Steering));
    EXPECT_TRUE(selfShown(menu().Tilt));
    EXPECT_EQ(store->getInt("Tilt"), 1);
}

TEST_F(MainMenuTest, MutingAndUnmutingSetTheVolumeTheKeyAndTheButtons) {
    enter();
    // No SettingsButton press is needed, as a first visit opens the panel.
    press("SoundOn");
    EXPECT_EQ(volume(), 0.0f);
    // The key runs opposite to the volume itself: 1 stands for muted, 0 for sound on.
    EXPECT_EQ(store->getInt("volume"), 1);
    EXPECT_FALSE(selfShown(menu().soundOn));
    EXPECT_TRUE(selfShown(menu().soundOff));
    enter();
    EXPECT_TRUE(selfShown(menu().soundOff)) << "the menu shows the volume as it is";
    press("SettingsButton");
    press("SoundOff");
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_EQ(store->getInt("volume"), 0);
    EXPECT_TRUE(selfShown(menu().soundOn));
    EXPECT_FALSE(selfShown(menu().soundOff));
}

TEST_F(MainMenuTest, ThePictureSettingKeepsTheSceneAtFullResolutionOrLetsItAdapt) {
    enter();
    EXPECT_TRUE(selfShown(menu().pictureAuto));
    EXPECT_FALSE(selfShown(menu().pictureSharp));
    // Each picture button names the setting in force, so pressing PictureAuto switches to sharp: a
    // fixed render scale of 1 and key 1. PictureSharp goes back, which leaves the optional empty
    // and the key 0.
    press("PictureAuto");
    EXPECT_EQ(engine->screen().renderScale, std::optional<float>(1.0f));
    EXPECT_EQ(store->getInt("renderScale"), 1);
    EXPECT_TRUE(selfShown(menu().pictureSharp));
    enter();
    EXPECT_TRUE(selfShown(menu().pictureSharp)) << "the menu shows the setting as it is";
    press("SettingsButton");
    press("PictureSharp");
    EXPECT_FALSE(engine->screen().renderScale.has_value());
    EXPECT_EQ(store->getInt("renderScale"), 0);
    EXPECT_TRUE(selfShown(menu().pictureAuto));
    EXPECT_FALSE(selfShown(menu().pictureSharp));
}

TEST_F(MainMenuTest, QuitOnlyAsksAndOnlyYesEndsTheGame) {
    enter();
    press("closeBtn");
    press("Quit");
    EXPECT_TRUE(shown(menu().quitpanel));
    // Gives a request made with a delay the time to show up.
    frames(5);
    EXPECT_FALSE(engine->quitRequested());
    press("no");
    EXPECT_FALSE(shown(menu().quitpanel));
    EXPECT_FALSE(engine->quitRequested());
    // The no button hid the panel, and press() finds yes only while the panel is open.
    press("Quit");
    press("yes");
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MainMenuTest, PlayShowsTheLoadingPanelAndLeavesForVehicleSelectionASecondLater) {
    enter();
    press("closeBtn");
    press("Play");
    EXPECT_TRUE(shown(menu().loading));
    // At 60 frames a second, 58 frames are about 0.97 s, just short of the delay; the 3 after them
    // make 61, about 1.02 s, just past it.
    frames(58);
    EXPECT_EQ(engine->scenes().current(), "Main Menu");
    frames(3);
    EXPECT_EQ(engine->scenes().current(), "Vehicle Selection");
}

TEST_F(MainMenuTest, TheStoreLinksOpenTheDevelopersAppsAndTheGamesPage) {
    enter();
    press("MoreApps");
    press("rateus");
    const auto& opened = engine->get<LinkOpener>().opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/search?q=Furrow+Games&c=apps");
    EXPECT_EQ(opened[1], "https://play.google.com/store/apps/details?id=com.furrow.farming")
        << "the market link, in its web form";
}

// Sound muted in one run of the game; the next run starts with sound on, as every launch does.
TEST(MainMenuRelaunch, AfterMutingAndARelaunchTheVolumeIsOneAgain) {
    // Both runs share this folder, so the second finds the prefs.sqlite the first one left; the
    // script file is overwritten for each run.
    TempDir dir;
    auto run = [&](const std::string& script) {
        writeFile(dir / "run.furrow", script);
        return runFurrow(dir, {"--headless", "--prefs", (dir / "prefs.sqlite").string(), "--scene", "Main Menu",
                               "--script", (dir / "run.furrow").string()});
    };
    const RunResult first = run("frames 1\npress SoundOn\nexpect int volume == 1\nexpect control SoundOff\n");
    ASSERT_EQ(first.status, 0) << first.err;
    // The panel stays closed on this launch because the first run stored its visit, hence the
    // SettingsButton press. The key "volume" is still 1 from the mute, yet the menu offers
    // SoundOn: the stored key does not bring the mute back.
    const RunResult second = run(
        "frames 1\npress SettingsButton\nexpect control SoundOn\nexpect no-control SoundOff\n"
        "expect int volume == 1\n");
    EXPECT_EQ(second.status, 0) << second.err;
}

}  // namespace
}  // namespace furrow::test
