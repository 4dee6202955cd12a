/*
 * Runs menu, settings and screenshot components against a service table assembled by hand, with
 * null or test versions standing in for sound output, screen capture, window and ads. A test
 * writes a small scene to a temporary directory, loads it and runs one frame; it then calls
 * component methods or feeds input, and reads the effect from the store, the services or the label
 * texts. The components reach those services through the table given to the engine, so the table
 * has to be in place before a scene is loaded.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "engine/ads/NullAdScreen.h"
#include "engine/ads/TestAdMob.h"
#include "engine/ads/TestAudienceNetwork.h"
#include "engine/ads/TestVideoAds.h"
#include "engine/android/JavaBridge.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/NullScreenCapture.h"
#include "engine/core/WindowControl.h"
#include "engine/input/Input.h"
#include "engine/input/InputFrames.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/NullUiQueries.h"
#include "engine/ui/UiText.h"
#include "game/menus/DesktopSettings.h"
#include "game/menus/MainMenu.h"
#include "game/platform/GameServices.h"
#include "tests/SceneLookup.h"
#include "tests/TestSupport.h"
#include "tests/TestWindow.h"

namespace furrow::test {
namespace {

// Game components on a table filled by hand, as a machine without window, sound card or phone
// has it: no installers, no presentation, no UI pass.
class GameServicesTest : public ::testing::Test {
protected:
    // The body runs after all the members below are built, so the table is complete when it is
    // handed over. The component types are registered here because start() loads scenes that name
    // them.
    GameServicesTest() {
        registerCatalogue(registry);
        engine->setFrameOrder({.takeInput = {&inputFrames}, .fixedStep = {&physics}});
        engine->provide(table);
    }
    // Members are destroyed in reverse order of declaration, which would take the table, audio and
    // physics away before the engine. Dropping the engine first means that whatever it tears down
    // can still reach them.
    ~GameServicesTest() override { engine.reset(); }

    // Takes one or more JSON objects separated by commas and wraps them into a scene file in the
    // directory the engine was given. A second call overwrites that file and loads it afresh. The
    // single frame lets the components start before the test looks at them.
    void start(const std::string& objects) {
        writeFile(dir / "Test.json", R"({"objects": [)" + objects + "]}");
        engine->scenes().loadNow("Test");
        engine->frame(1.0f / 60.0f);
    }

    // The order of these members is the order they are built in: the directory before the store
    // and engine that take paths in it, the engine before the services that refer to it, and the
    // table last.
    TempDir dir;
    ComponentRegistry registry;
    PreferenceStore store{dir / "prefs.sqlite", [](const std::string&) {}};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(registry, Platform{}, dir.path());
    Input input{*engine};
    InputFrames inputFrames{input};
    PhysicsWorld physics{*engine};
    AudioSystem audio{*engine, std::make_unique<NullAudioBackend>()};
    LinkOpener links;
    NullScreenCapture capture;
    NullUiQueries ui;
    TestWindow window;
    JavaBridge android;
    NullAdScreen adScreen;
    AdDelivery delivery{engine->time()};
    AdSettings ads;
    TestAdMob admob{ads.admob, delivery, adScreen, engine->log()};
    TestAudienceNetwork audience{ads.audience, delivery, adScreen, engine->log()};
    TestVideoAds video{ads.video, delivery, adScreen, engine->log()};
    bool quit = false;
    // Entries are matched by position, so their order has to follow the declaration of
    // GameServices. The last one replaces quitting with a flag, which lets a test see the request
    // while the process goes on.
    GameServices table{store,
                       input,
                       ui,
                       physics,
                       audio,
                       engine->world(),
                       engine->scenes(),
                       links,
                       engine->log(),
                       engine->notices(),
                       engine->time(),
                       engine->screen(),
                       capture,
                       window,
                       android,
                       engine->clock(),
                       admob,
                       audience,
                       video,
                       engine->platform(),
                       [this] { quit = true; }};
};

TEST_F(GameServicesTest, TheMainMenuSetsTheSoundOpensLinksAndQuitsThroughTheTable) {
    start(R"({"name": "Menu", "components": [{"type": "MainMenu"}]})");
    MainMenu& menu = componentAt<MainMenu>(engine->world(), "Menu");
    // SoundOn() is expected to silence the game: global volume 0, and 1 under "volume", the stored
    // value for muted.
    menu.SoundOn();
    EXPECT_EQ(audio.globalVolume(), 0.0f);
    EXPECT_EQ(store.getInt("volume"), 1);
    menu.MoreApps();
    // An assertion that stops the test, because the next line indexes the list and would read past
    // its end if no link had been opened.
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(links.opened()[0], MainMenu::kMoreAppsLink);
    menu.yes();
    EXPECT_TRUE(quit);
}

TEST_F(GameServicesTest, TheSettingsPanelStepsTheSoundLevelAndShowsAndSwitchesTheWindow) {
    // The panel finds its labels by the paths given here, so the names in both parts must agree.
    // The text is kept in a variable because the same scene is started twice, without a window and
    // then with one.
    const char* const panel = R"({"name": "Panel", "components": [{"type": "DesktopSettings", "volumeText": "Volume",
        "windowRows": "Rows", "windowText": "Rows/Value", "fullscreenText": "Rows/Full"}]},
        {"name": "Volume", "components": [{"type": "UiText"}]},
        {"name": "Rows", "children": [{"name": "Value", "components": [{"type": "UiText"}]}, {"name": "Full", "components": [{"type": "UiText"}]}]})";
    start(panel);
    EXPECT_FALSE(objectAt(engine->world(), "Rows").activeSelf()) << "no window, no window rows";
    DesktopSettings& settings = componentAt<DesktopSettings>(engine->world(), "Panel");
    const UiText& volume = componentAt<UiText>(engine->world(), "Volume");
    EXPECT_EQ(volume.text, "100 %");
    settings.VolumeUp();  // already full
    EXPECT_EQ(audio.soundLevel(), 1.0f);
    // One press is a tenth, so three take the level from 1.0 to 0.7. The stored value is compared
    // with a tolerance because repeated tenths are not exact in floating point.
    for (int i = 0; i < 3; ++i) settings.VolumeDown();
    EXPECT_EQ(volume.text, "70 %");
    EXPECT_NEAR(store.getFloat("furrow.sound.level"), 0.7f, 1e-6f);
    // Seven presses from 0.7 reach silence and the other five must change nothing. The level has
    // to be exactly 0, with no small remainder left by the rounding.
    for (int i = 0; i < 12; ++i) settings.VolumeDown();
    EXPECT_EQ(audio.soundLevel(), 0.0f) << "ten steps from full reach silence, and no further";
    EXPECT_EQ(volume.text, "0 %");
    EXPECT_EQ(store.getInt("volume"), 0) << "the game's own mute key is left alone";

    // The test window now reports that it exists, with a size and a place, and the scene is
    // started again so that the panel meets it from the beginning.
    window.there = true;
    window.extent = {1024, 640};
    window.at = {40, 30};
    start(panel);
    EXPECT_TRUE(objectAt(engine->world(), "Rows").activeSelf());
    EXPECT_EQ(componentAt<UiText>(engine->world(), "Rows/Value").text, "1024 \u00d7 640 at 40, 30");
    EXPECT_EQ(componentAt<UiText>(engine->world(), "Rows/Full").text, "Off");
    // No frame runs between this press and the checks, so the button has to refresh both texts
    // itself. In full screen the position is left out of the text.
    componentAt<DesktopSettings>(engine->world(), "Panel").FullScreenButton();
    EXPECT_TRUE(window.full);
    EXPECT_EQ(componentAt<UiText>(engine->world(), "Rows/Value").text, "1024 \u00d7 640, full screen");
    EXPECT_EQ(componentAt<UiText>(engine->world(), "Rows/Full").text, "On");
    window.extent = {1280, 720};  // a resize shows on the next frame
    engine->frame(1.0f / 60.0f);
    EXPECT_EQ(componentAt<UiText>(engine->world(), "Rows/Value").text, "1280 \u00d7 720, full screen");
}

TEST_F(GameServicesTest, AScreenshotWithoutAWindowCountsButSavesAndShowsNothing) {
    // The counter goes from 3 to 4, and the file looked for at the end carries the new number.
    store.setInt("capturescreenshot", 3);
    start(R"({"name": "Shots", "components": [{"type": "ScreenShotsScript"}]})");
    // The press is queued between frames and picked up by the input step of the next one, so
    // nothing happens until that frame has run.
    input.pressMouse(1, {10, 10});
    engine->frame(1.0f / 60.0f);
    EXPECT_EQ(store.getInt("capturescreenshot"), 4);
    EXPECT_TRUE(engine->notices().shown().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Screenshot4.png"));
}

}  // namespace
}  // namespace furrow::test
