#pragma once
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/DemoStoreFile.h"
#include "app/FrameDriver.h"
#include "app/FrameHook.h"
#include "app/Options.h"
#include "app/ServiceSet.h"
#include "engine/core/ComponentRegistry.h"

namespace furrow {

class Engine;
class PreferenceStore;

// The exit status of a run whose end came from a fault of the game's own (an exception that
// reached the frame loop) or from outside it (the display lost).
constexpr int kInternalError = 3;

// One run of the game, a frame at a time: made from the options (the engine and its services,
// the start scene or the demo, a script), it runs frames until the script ends, the window
// closes or the game quits, then gives the exit status. A desktop loop runs its frames one after
// another; the browser runs one each time it is about to show a picture. A stop signal
// (StopSignals) ends it after the frame under way.
class GameRun {
public:
    // What cannot start (bad usage, data or script, no window) is said on `err`; the run is then
    // over before its first frame, with status 2.
    GameRun(const Options& options, std::ostream& out, std::ostream& err);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Runs one frame; false once the run is over, when only finish() is left.
    bool frame();
    // Ends the run: 0 normal end, 1 failed expectation, 2 bad usage, data or script, 3 an
    // internal error.
    int finish();

    // The run's engine and store, for a hook made from outside (the browser's page); only while
    // the run has started and is not finished.
    bool started() const { return engine_ != nullptr && driver_ != nullptr; }
    Engine& engine() { return *engine_; }
    PreferenceStore& store() { return *store_; }
    // Drives the run from now on, where neither a script nor the demo does.
    bool hooked() const { return hook_ != nullptr; }
    void hook(std::unique_ptr<FrameHook> hook) { hook_ = std::move(hook); }

private:
    void start(const Options& options);
    // The run cannot start: says why, status 2.
    void stop(const std::string& why);
    [[noreturn]] void endForLostDisplay();
    // Runs `step`; says what it throws as the loop would and ends the run with its status.
    template <class Step>
    bool guarded(Step step);

    std::ostream& out_;
    std::ostream& err_;
    ComponentRegistry registry_;
    // Services are declared before the engine: its objects go first, while the services their
    // components use still stand.
    std::optional<DemoStoreFile> demoStore_;
    ServiceSet services_;
    std::unique_ptr<Engine> engine_;
    PreferenceStore* store_ = nullptr;
    std::unique_ptr<FrameDriver> driver_;
    std::unique_ptr<FrameHook> hook_;
    bool over_ = false;
    int status_ = 0;
};

}  // namespace furrow
