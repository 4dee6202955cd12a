#include "app/GameRun.h"

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/ComponentCatalog.h"
#include "app/Demo.h"
#include "app/Installers.h"
#include "app/LogFileCheck.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StopSignals.h"
#include "engine/ads/AdSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/PrintableText.h"
#include "engine/core/SceneError.h"
#include "engine/input/Input.h"
#include "engine/render/DisplayLoss.h"
#include "engine/render/ShaderError.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/StoreLock.h"
#include "game/menus/LevelLaunch.h"

namespace furrow {

namespace {

// The log gets a file of its own, never one that the game reads or writes.
void openLogFile(Log& log, const Options& options, const std::filesystem::path& prefs) {
    std::vector<std::filesystem::path> used = {prefs, StoreLock::fileFor(prefs)};
    for (const char* companion : StoreFiles::kCompanions) used.push_back(StoreFiles::withSuffix(prefs, companion));
    if (options.script) used.push_back(*options.script);
    if (options.ads) used.push_back(*options.ads);
    checkLogFile(*options.log, used, options.scenesDir);
    log.openFile(*options.log);
}

}  // namespace

GameRun::GameRun(const Options& options, std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    start(options);
}

GameRun::~GameRun() {
    // The scene goes before the services its components use.
    hook_.reset();
    engine_.reset();
}

void GameRun::start(const Options& options) {
    std::optional<Script> script;
    AdSettings ads;
    try {
        if (options.script) script = Script::load(*options.script);
        if (options.ads) ads = AdSettings::load(*options.ads);
    } catch (const ScriptFailure& e) {
        return stop(e.what());
    } catch (const SceneError& e) {
        return stop(e.what());
    } catch (const std::exception& e) {
        return stop(std::string("error: ") + e.what());
    }

    registerCatalogue(registry_);
    engine_ = std::make_unique<Engine>(registry_, Platform{options.platform}, options.scenesDir);
    try {
        demoStore_.emplace(options);
        if (options.log) openLogFile(engine_->log(), options, demoStore_->path());
        store_ = &installStore(services_, *engine_, demoStore_->path());
    } catch (const std::exception& e) {
        return stop(std::string("error: ") + e.what());
    }
    if (options.size) {
        engine_->screen().width = options.size->first;
        engine_->screen().height = options.size->second;
    }
    try {
        driver_ = installServices(services_, *engine_, options, ads);
    } catch (const std::exception& e) {
        return stop(std::string("furrow: ") + e.what());
    }
    if (!options.headless) DisplayLoss::onLoss([this] { endForLostDisplay(); });
    guarded([&] {
        if (script)
            hook_ = std::make_unique<ScriptRunner>(std::move(*script), *engine_, *store_, engine_->get<Input>(), out_,
                                                   options.headless, options.autopilot);
        if (options.demo) {
            hook_ = std::make_unique<Demo>(*engine_, *store_, engine_->get<Input>(), out_, options.rounds,
                                           options.autopilot);
        } else {
            engine_->scenes().loadNow(options.scene);
            // After the build: a scene refused for bad data leaves the store untouched.
            LevelLaunch::prepare(*store_, options.scene);
        }
        return true;
    });
}

void GameRun::stop(const std::string& why) {
    err_ << why << '\n';
    status_ = 2;
    over_ = true;
}

template <class Step>
bool GameRun::guarded(Step step) {
    try {
        return step();
    } catch (const ScriptFailure& e) {
        err_ << e.what() << '\n';
        status_ = e.status();
    } catch (const SceneError& e) {
        err_ << e.what() << '\n';
        status_ = 2;
    } catch (const ShaderError& e) {
        // Programs are compiled when first drawn with, so this can come at any frame.
        err_ << "furrow: " << e.what() << '\n';
        status_ = 2;
    } catch (const std::exception& e) {
        // A fault of the game's own: the run ends as any run does, the store saved and closed.
        err_ << "furrow: internal error: " << printableText(e.what()) << '\n';
        status_ = kInternalError;
    } catch (...) {
        err_ << "furrow: internal error: an exception of no known kind\n";
        status_ = kInternalError;
    }
    over_ = true;
    return false;
}

bool GameRun::frame() {
    if (over_) return false;
    auto end = [this] {
        if (hook_) status_ = hook_->exitStatus();
        over_ = true;
        return false;
    };
    // The game ended the run itself while a hook still wanted frames.
    auto endedByGame = [&] {
        if (hook_) hook_->gameEnded();
        return end();
    };
    return guarded([&] {
        if (StopSignals::caught()) return end();
        if (hook_ && !hook_->wantsFrame()) return end();
        float dt = 0.0f;
        if (!driver_->nextFrame(dt)) return endedByGame();
        engine_->frame(dt);
        driver_->present();
        if (hook_) hook_->frameDone();
        if (engine_->quitRequested()) return endedByGame();
        return true;
    });
}

// Called inside the display library, which ends the process if this returns: the store is
// closed first, nothing else is taken down (it would speak to the display that is gone).
void GameRun::endForLostDisplay() {
    store_->close();
    engine_->log().flush();
    err_ << "furrow: lost the display (the connection to its X server broke); the game has ended" << std::endl;
    std::_Exit(kInternalError);
}

int GameRun::finish() {
    over_ = true;
    hook_.reset();
    // The process ends with this run (the store is still closed as its service goes).
    if (driver_) driver_->leaveToExit();
    engine_.reset();
    return status_;
}

}  // namespace furrow
