#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "engine/android/JavaBridge.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/core/NullScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/NullUiQueries.h"
#include "game/menus/MainMenu.h"
#include "game/platform/GameServices.h"
#include "tests/SceneLookup.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

// Game components on a table filled by hand, as a machine without window, sound card or phone
// has it: no installers, no presentation, no UI pass.
class GameServicesTest : public ::testing::Test {
protected:
    GameServicesTest() {
        registerCatalogue(registry);
        engine->addSystem(input);
        engine->addSystem(physics);
        engine->provide(table);
    }
    ~GameServicesTest() override { engine.reset(); }

    void start(const std::string& objects) {
        writeFile(dir / "Test.json", R"({"objects": [)" + objects + "]}");
        engine->scenes().loadNow("Test");
        engine->frame(1.0f / 60.0f);
    }

    TempDir dir;
    ComponentRegistry registry;
    PreferenceStore store{dir / "prefs.sqlite", [](const std::string&) {}};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(registry, Platform{}, dir.path());
    Input input{*engine};
    PhysicsWorld physics{*engine};
    AudioSystem audio{*engine, std::make_unique<NullAudioBackend>()};
    LinkOpener links;
    NullScreenCapture capture;
    NullUiQueries ui;
    JavaBridge android;
    bool quit = false;
    GameServices table{store, input, ui, physics, audio, engine->world(), engine->scenes(), links, engine->log(),
                       engine->notices(), engine->time(), engine->screen(), capture, android, engine->platform(),
                       [this] { quit = true; }};
};

TEST_F(GameServicesTest, TheMainMenuSetsTheSoundOpensLinksAndQuitsThroughTheTable) {
    start(R"({"name": "Menu", "components": [{"type": "MainMenu"}]})");
    MainMenu& menu = componentAt<MainMenu>(engine->world(), "Menu");
    menu.SoundOn();
    EXPECT_EQ(audio.globalVolume(), 0.0f);
    EXPECT_EQ(store.getInt("volume"), 1);
    menu.MoreApps();
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(links.opened()[0], MainMenu::kMoreAppsLink);
    menu.yes();
    EXPECT_TRUE(quit);
}

TEST_F(GameServicesTest, AScreenshotWithoutAWindowCountsButSavesAndShowsNothing) {
    store.setInt("capturescreenshot", 3);
    start(R"({"name": "Shots", "components": [{"type": "ScreenShotsScript"}]})");
    input.pressMouse(1, {10, 10});
    engine->frame(1.0f / 60.0f);
    EXPECT_EQ(store.getInt("capturescreenshot"), 4);
    EXPECT_TRUE(engine->notices().shown().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Screenshot4.png"));
}

}  // namespace
}  // namespace furrow::test
