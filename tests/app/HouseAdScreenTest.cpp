/*
 * These tests check that a full-screen house ad takes all input from the menu beneath it and gives
 * it back once closed. The fixture loads a menu whose button opens Settings, so whether Settings
 * is active tells if a press got through. showAd puts up an ad whose callback adds to `endings`,
 * while tap and key send input and run a few frames so that it takes effect. An ad must be closed
 * before the next is shown.
 */
#include "app/Controls.h"
#include "engine/ads/AdScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// A menu under a full-screen house ad: while the ad shows, the menu's button takes no click,
// touch, key or script press, a held press is let go, and Escape closes the ad.
class HouseAdScreenTest : public GameFixture {
protected:
    HouseAdScreenTest() {
        // Settings starts inactive, and the button can be reached by a press at `centre` or by its
        // shortcut "s", so one object shows the result of both.
        scene("Menu", R"({"objects": [
          {"name": "Menu", "components": [{"type": "MainMenu", "settingUI": "Settings"}]},
          {"name": "Settings", "active": false},
          {"name": "Ui", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
           "children": [{"name": "Open", "components": [
             {"type": "UiRect", "size": [200, 80]}, {"type": "UiImage"},
             {"type": "Button", "shortcut": "s", "onClick": ["Menu.SettingsButton"]}]}]}]})");
        load("Menu");
        store->setInt("setting", 1);
        frames(1);
    }
    void showAd() {
        // The callback captures the fixture and records how the ad ended; an ad that is refused or
        // still showing adds nothing.
        ASSERT_TRUE(engine->get<AdScreen>().showFullScreen(
            {AdScreen::Kind::Interstitial, false, "test", [this](AdScreen::Ending e) { endings.push_back(e); }}));
    }
    void tap(glm::vec2 at) {
        input().pressMouse(0, at);
        input().releaseMouse(0, at);
        frames(3);
    }
    void key(const char* name) {
        input().pressKey(name);
        input().releaseKey(name);
        frames(3);
    }
    const glm::vec2 centre{640, 360};
    std::vector<AdScreen::Ending> endings;
};

TEST_F(HouseAdScreenTest, OnlyTheAdTakesInputWhileItShows) {
    input().pressMouse(0, centre);
    frames(1);
    const Button& open = component<Button>("Ui/Open");
    ASSERT_TRUE(engine->get<UiSystem>().buttons().held(&open));
    showAd();
    EXPECT_FALSE(engine->get<UiSystem>().buttons().held(&open)) << "the press is let go as a cancelled touch";
    // The button went down before the ad came up. Had it stayed held, this release would complete
    // the click.
    input().releaseMouse(0, centre);
    frames(2);
    tap(centre);
    key("s");
    EXPECT_FALSE(findControl(engine->world(), "SettingsButton"));
    EXPECT_FALSE(active("Settings"));
    EXPECT_TRUE(engine->suspended());

    key("escape");
    EXPECT_EQ(endings, std::vector<AdScreen::Ending>{AdScreen::Ending::Closed});
    EXPECT_FALSE(engine->suspended());
    EXPECT_FALSE(active("House Ad"));
    // The same key that did nothing under the ad now works, so it was the ad that held it back.
    key("s");
    EXPECT_TRUE(active("Settings"));
}

TEST_F(HouseAdScreenTest, TheCardAboutTheHarvestShowsTheCombineAndEveryOtherCardATractor) {
    int combines = 0;
    for (int turn = 0; turn < 6; ++turn) {
        showAd();
        const std::string line = component<UiText>("House Ad/Card/Line").text;
        const bool harvest = line.find("combine") != std::string::npos;
        // The expected picture follows from the text of the card, so the test does not depend on
        // the order of the cards.
        EXPECT_EQ(active("House Ad/Card/Picture/Combine"), harvest) << line;
        EXPECT_EQ(active("House Ad/Card/Picture/Tractor"), !harvest) << line;
        combines += harvest;
        // Needed on each turn, because showFullScreen refuses a new ad while one is up.
        key("escape");
    }
    EXPECT_EQ(combines, 1);
}

TEST_F(HouseAdScreenTest, OneFullScreenAdAtATimeAndTheAdStaysOnTopOfANewScene) {
    showAd();
    // Refused by its return value; the first ad stays and its callback is still the one in force.
    EXPECT_FALSE(engine->get<AdScreen>().showFullScreen({AdScreen::Kind::Video, false, "test", nullptr}));
    load("Menu");
    frames(1);
    EXPECT_TRUE(active("House Ad"));
    // One tap away from the button and one on it: neither may reach the new menu or close the ad.
    tap({40, 40});
    tap(centre);
    EXPECT_FALSE(active("Settings")) << "the reloaded menu is under the ad";
    ASSERT_EQ(pressControl(engine->world(), "CloseAd"), Press::Fired);
    // Exactly one ending, from the press on CloseAd: loading the scene did not end the ad a first
    // time.
    EXPECT_EQ(endings.size(), 1u);
}

}  // namespace
}  // namespace furrow::test
