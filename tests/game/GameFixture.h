#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "app/FrameDriver.h"
#include "app/Installers.h"
#include "app/Options.h"
#include "app/ServiceSet.h"
#include "engine/ads/AdSettings.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MarkStrip.h"
#include "engine/store/PreferenceStore.h"
#include "tests/SceneLookup.h"
#include "tests/TestSupport.h"

namespace furrow::test {

// The game as the binary builds it (every component, the store, input, physics, the GUI pass;
// with `windowed`, also the window, renderer and sound) over a scenes folder: the test's own
// (scene()/prefab() write into it) or the game's real one. Frames take a fixed 1/60 s.
class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(bool realScenes = false, PlatformKind platform = PlatformKind::Desktop, bool windowed = false,
                         int width = 1280, int height = 720, const AdSettings& ads = {}) {
        registerCatalogue(registry);
        if (windowed) offscreenVideo(true);
        Options options;
        options.headless = !windowed;
        options.platform = platform;
        options.scenesDir = realScenes ? sourceDir() / "scenes" : dir.path();
        options.prefs = dir / "prefs.sqlite";
        options.screenshots = dir.path();
        engine = std::make_unique<Engine>(registry, Platform{platform}, options.scenesDir);
        store = &installStore(services, *engine, options.prefs);
        engine->screen().width = width;
        engine->screen().height = height;
        driver = installServices(services, *engine, options, ads);
    }
    ~GameFixture() override { engine.reset(); }

    void scene(const std::string& name, const std::string& json) { writeFile(dir / (name + ".json"), json); }
    void load(const std::string& name) { engine->scenes().loadNow(name); }
    // `dt`: the frame time, 1/60 s unless a test runs at another frame rate.
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            float ignored = 0.0f;
            driver->nextFrame(ignored);
            engine->frame(dt);
            driver->present();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    GameObject& path(const std::string& p) { return objectAt(engine->world(), p); }
    bool active(const std::string& p) { return path(p).activeSelf(); }
    const std::string& current() { return engine->scenes().current(); }
    // The skid marks laid so far: the quads of every mark strip.
    int marks() {
        int n = 0;
        for (GameObject* r : engine->world().roots())
            if (const auto* strip = r->getComponent<MarkStrip>()) n += static_cast<int>(strip->size());
        return n;
    }
    template <class T>
    T& component(const std::string& p) {
        return componentAt<T>(engine->world(), p);
    }
    Input& input() { return engine->get<Input>(); }

    TempDir dir;
    ComponentRegistry registry;
    ServiceSet services;
    PreferenceStore* store = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameDriver> driver;
};

}  // namespace furrow::test
