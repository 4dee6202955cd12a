#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/FrameHook.h"
#include "app/Script.h"

namespace furrow {

class Engine;
class Input;
class PreferenceStore;

// Runs an automation script between frames. The loop asks `wantsFrame()` before each frame
// (it runs every command up to the next one that needs frames) and calls `frameDone()` after.
// Every line is checked before the first runs, so a bad command stops the run at once.
class ScriptRunner : public FrameHook {
public:
    ScriptRunner(Script script, Engine& engine, PreferenceStore& store, Input& input, std::ostream& out, bool headless);

    // Throws ScriptFailure when a command fails. With the autopilot on, it sets the controls too.
    bool wantsFrame() override;
    void frameDone() override;
    // Throws when the game ended before the script did: a command not run, or a scene not reached.
    void gameEnded() override;

private:
    struct Handler {
        // Empty when the words are acceptable, else what is wrong with them.
        std::function<std::string(const std::vector<std::string>&)> check;
        std::function<void(const ScriptCommand&)> run;
    };
    // Runs commands up to the next one that needs frames; false at the script's end.
    bool nextWait();
    bool sceneReached() const;
    void defineCommands();
    void checkAll() const;
    void run(const ScriptCommand& c);
    [[noreturn]] void fail(const ScriptCommand& c, const std::string& message, int status) const;
    void expect(const ScriptCommand& c);
    void expectText(const ScriptCommand& c);
    // Whether the player sees the banner, an interstitial or a video now.
    bool adShown(const std::string& what) const;

    Script script_;
    Engine& engine_;
    PreferenceStore& store_;
    Input& input_;
    std::ostream& out_;
    bool headless_;
    Autopilot autopilot_;
    std::map<std::string, Handler> handlers_;
    size_t next_ = 0;

    enum class Wait { None, Frames, Seconds, Scene } wait_ = Wait::None;
    const ScriptCommand* waiting_ = nullptr;
    long long framesLeft_ = 0;
    double until_ = 0.0;
    std::string sceneWanted_;
    std::string sceneLimit_;
    // Frames run since the current scene was loaded, and the scene loads before this frame.
    long long framesInScene_ = 0;
    std::uint64_t loadsBefore_ = 0;
};

}  // namespace furrow
