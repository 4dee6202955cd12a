#include "app/Runner.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/ComponentCatalog.h"
#include "app/Demo.h"
#include "app/DemoStoreFile.h"
#include "app/FrameDriver.h"
#include "app/LogFileCheck.h"
#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "app/StopSignals.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/ads/AdSettings.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/PrintableText.h"
#include "engine/core/SceneError.h"
#include "engine/input/Input.h"
#include "engine/render/DisplayLoss.h"
#include "engine/render/ShaderError.h"
#include "engine/store/PreferenceStore.h"
#include "game/menus/LevelLaunch.h"

namespace furrow {

namespace {

void loop(Engine& engine, FrameDriver& driver, FrameHook* hook) {
    for (;;) {
        if (StopSignals::caught()) return;
        if (hook && !hook->wantsFrame()) return;
        float dt = 0.0f;
        if (!driver.nextFrame(dt)) break;
        engine.frame(dt);
        driver.present();
        if (hook) hook->frameDone();
        if (engine.quitRequested()) break;
    }
    if (hook) hook->gameEnded();
}

// The log gets a file of its own, never one that the game reads or writes.
void openLogFile(Log& log, const Options& options, const std::filesystem::path& prefs) {
    std::vector<std::filesystem::path> used = {prefs};
    for (const char* companion : {"-wal", "-shm", "-journal", ".lock"}) used.emplace_back(prefs.string() + companion);
    if (options.script) used.push_back(*options.script);
    if (options.ads) used.push_back(*options.ads);
    checkLogFile(*options.log, used, options.scenesDir);
    log.openFile(*options.log);
}

}  // namespace

int runGame(const Options& options, std::ostream& out, std::ostream& err) {
    std::optional<Script> script;
    AdSettings ads;
    try {
        if (options.script) script = Script::load(*options.script);
        if (options.ads) ads = AdSettings::load(*options.ads);
    } catch (const ScriptFailure& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const SceneError& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << '\n';
        return 2;
    }

    ComponentRegistry registry;
    registerCatalogue(registry);
    // Services are declared before the engine: its objects go first, while the services their
    // components use still stand.
    std::optional<DemoStoreFile> demoStore;
    ServiceSet services;
    auto engine = std::make_unique<Engine>(registry, Platform{options.platform}, options.scenesDir);
    PreferenceStore* store = nullptr;
    try {
        demoStore.emplace(options);
        if (options.log) openLogFile(engine->log(), options, demoStore->path());
        store = &installStore(services, *engine, demoStore->path());
    } catch (const std::exception& e) {
        err << "error: " << e.what() << '\n';
        return 2;
    }
    if (options.size) {
        engine->screen().width = options.size->first;
        engine->screen().height = options.size->second;
    }
    std::unique_ptr<FrameDriver> driver;
    try {
        driver = installServices(services, *engine, options, ads);
    } catch (const std::exception& e) {
        err << "furrow: " << e.what() << '\n';
        return 2;
    }

    if (!options.headless) {
        DisplayLoss::onLoss([&] {
            store->close();
            engine->log().flush();
            err << "furrow: lost the display (the connection to its X server broke); the game has ended" << std::endl;
            std::_Exit(kInternalError);
        });
    }

    int status = 0;
    try {
        std::unique_ptr<FrameHook> hook;
        if (script)
            hook = std::make_unique<ScriptRunner>(std::move(*script), *engine, *store, engine->get<Input>(), out, options.headless);
        if (options.demo) {
            hook = std::make_unique<Demo>(*engine, *store, engine->get<Input>(), out, options.rounds);
        } else {
            engine->scenes().loadNow(options.scene);
            // After the build: a scene refused for bad data leaves the store untouched.
            LevelLaunch::prepare(*store, options.scene);
        }
        loop(*engine, *driver, hook.get());
        if (hook) status = hook->exitStatus();
    } catch (const ScriptFailure& e) {
        err << e.what() << '\n';
        status = e.status();
    } catch (const SceneError& e) {
        err << e.what() << '\n';
        status = 2;
    } catch (const ShaderError& e) {
        // Programs are compiled when first drawn with, so this can come at any frame.
        err << "furrow: " << e.what() << '\n';
        status = 2;
    } catch (const std::exception& e) {
        // A fault of the game's own: the run ends as any run does, the store saved and closed.
        err << "furrow: internal error: " << printableText(e.what()) << '\n';
        status = kInternalError;
    } catch (...) {
        err << "furrow: internal error: an exception of no known kind\n";
        status = kInternalError;
    }
    // The process ends with this run (the store is still closed as its service goes).
    driver->leaveToExit();
    // The scene goes before the services its components use.
    engine.reset();
    return status;
}

}  // namespace furrow
