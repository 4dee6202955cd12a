#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "app/Autopilot.h"
#include "app/FrameHook.h"
#include "app/Script.h"
#include "app/ScriptContext.h"

namespace furrow {

class Engine;
class Input;
class PreferenceStore;

// Runs an automation script between frames. The loop asks `wantsFrame()` before each frame
// (it runs every command up to the next one that needs frames) and calls `frameDone()` after.
// Every line is read before the first runs, so a bad command stops the run at once.
class ScriptRunner : public FrameHook {
public:
    // `handicaps`: the limits of a person that `autopilot on` drives with.
    ScriptRunner(const Script& script, Engine& engine, PreferenceStore& store, Input& input, std::ostream& out,
                 bool headless, const AutopilotHandicaps& handicaps = {});

    // Throws ScriptFailure when a command fails. With the autopilot on, it sets the controls too.
    bool wantsFrame() override;
    void frameDone() override;
    // Throws when the game ended before the script did: a command not run, or a scene not reached.
    void gameEnded() override;

private:
    struct Step {
        int line;
        ScriptStep run;
    };
    // Runs commands up to the next one that needs frames; false at the script's end.
    bool nextWait();
    // Whether the current wait still holds; fails a scene wait whose time is up.
    bool waiting() const;
    bool sceneReached() const;

    Engine& engine_;
    Autopilot autopilot_;
    ScriptContext context_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    // Frames run since the current scene was loaded, and the scene loads before this frame.
    long long framesInScene_ = 0;
    std::uint64_t loadsBefore_ = 0;
};

}  // namespace furrow
