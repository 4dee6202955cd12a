#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "app/FrameDriver.h"
#include "app/Installers.h"
#include "app/Options.h"
#include "app/ServiceSet.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenCapture.h"
#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

namespace furrow::test {

// The game as the windowed binary builds it (window, renderer, UI painting, audio), on a small
// screen, over the game's real scenes or the test's own.
class ClientFixture : public ::testing::Test {
protected:
    explicit ClientFixture(bool realScenes = true, int width = 320, int height = 192, PlatformKind platform = PlatformKind::Desktop) {
        registerAllComponents(registry);
        Options options;
        options.platform = platform;
        options.scenesDir = realScenes ? sourceDir() / "scenes" : dir.path();
        options.prefs = dir / "prefs.sqlite";
        store = &services.make<PreferenceStore>(options.prefs, [this](const std::string& line) { engine->log().write(line); });
        engine = std::make_unique<Engine>(registry, Platform{platform}, options.scenesDir);
        engine->provide(*store);
        engine->screen().width = width;
        engine->screen().height = height;
        installInput(services, *engine, options);
        installSimulation(services, *engine, options);
        driver = installPresentation(services, *engine, options);
    }
    ~ClientFixture() override { engine.reset(); }

    void scene(const std::string& name, const std::string& json) { writeFile(dir / (name + ".json"), json); }
    void load(const std::string& name) { engine->scenes().loadNow(name); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            float dt = 0.0f;
            driver->beginFrame(dt);
            engine->frame(1.0f / 60.0f);
            driver->endFrame();
        }
    }
    GameObject& path(const std::string& p) {
        GameObject* o = engine->world().findPath(p);
        if (!o) throw std::runtime_error("no object at " + p);
        return *o;
    }

    TempDir dir;
    ComponentRegistry registry;
    ServiceSet services;
    PreferenceStore* store = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameDriver> driver;
};

// A decoded PNG: RGB rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    static Picture load(const std::filesystem::path& file);
    glm::vec3 at(int x, int y) const {
        const size_t i = 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
        return glm::vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
    }
    // The mean colour of a rectangle given in fractions of the picture.
    glm::vec3 mean(float x0, float y0, float x1, float y1) const;
    // How many distinct colours (at 4 bits a channel) a rectangle holds.
    size_t colours(float x0, float y0, float x1, float y1) const;
    // The share of a rectangle's pixels for which `test` holds.
    template <class F>
    float share(float x0, float y0, float x1, float y1, F test) const {
        size_t hits = 0, all = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++all) hits += test(at(x, y));
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
};

}  // namespace furrow::test
