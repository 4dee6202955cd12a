/*
 * Turns the script into steps at construction, then plays them between frames. wantsFrame runs
 * steps until one leaves a wait, and frameDone counts the finished frame towards that wait. The
 * two must alternate, because frameDone compares the scene loads with the count wantsFrame took.
 * Script errors leave as ScriptFailure with status 2, a missed scene or an early end with status
 * 1.
 */
#include "app/ScriptRunner.h"

#include "app/ScriptCommands.h"
#include "engine/core/Engine.h"

namespace furrow {

namespace {

// Keeps rounding in summed frame times from costing an extra frame: a wait until 1.0 ends at
// 0.9999995.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

ScriptRunner::ScriptRunner(const Script& script, Engine& engine, PreferenceStore& store, Input& input,
                           std::ostream& out, bool headless, const AutopilotHandicaps& handicaps)
    : engine_(engine), autopilot_(engine, input, handicaps), context_{engine, store, input, out, autopilot_, {}, 0} {
    for (const ScriptCommand& c : script.commands()) {
        try {
            steps_.push_back({c.line, readScriptCommand(c.words, {headless, engine.registry()})});
        } catch (const BadScriptLine& e) {
            throw ScriptFailure(c.line, e.what(), 2);
        }
    }
}

bool ScriptRunner::wantsFrame() {
    if (!nextWait()) return false;
    // After the commands, so an autopilot they just switched on already steers the coming frame.
    autopilot_.drive();
    loadsBefore_ = engine_.scenes().loadCount();
    return true;
}

// The scene is loaded and has run a frame: its components have started and its controls are
// laid out, so the next command reaches them.
bool ScriptRunner::sceneReached() const {
    return engine_.scenes().current() == context_.wait.scene && framesInScene_ > 0;
}

void ScriptRunner::gameEnded() {
    static constexpr const char* kQuit = "the game quit before this command";
    // A scene already reached is no failure, even though its wait was never cleared.
    if (context_.wait.kind == ScriptWait::Kind::Scene && !sceneReached())
        throw ScriptFailure(context_.wait.line, kQuit, 1);
    if (next_ < steps_.size()) throw ScriptFailure(steps_[next_].line, kQuit, 1);
}

bool ScriptRunner::waiting() const {
    const ScriptWait& wait = context_.wait;
    const double now = engine_.time().unscaledTime;
    switch (wait.kind) {
        case ScriptWait::Kind::Frames: return wait.frames > 0;
        case ScriptWait::Kind::Seconds: return now + kTimeTolerance < wait.until;
        case ScriptWait::Kind::Scene:
            // Tested before the time limit, so a scene reached on the last frame still passes.
            if (sceneReached()) return false;
            if (now + kTimeTolerance >= wait.until)
                throw ScriptFailure(wait.line,
                                    "expected scene " + wait.scene + " within " + wait.limit + " s, got " +
                                        engine_.scenes().current(),
                                    1);
            return true;
        case ScriptWait::Kind::None: return false;
    }
    return false;
}

bool ScriptRunner::nextWait() {
    while (!waiting()) {
        // Cleared first, so a step that asks for no wait lets the loop go straight on.
        context_.wait = {};
        if (next_ >= steps_.size()) return false;
        const Step& step = steps_[next_++];
        context_.line = step.line;
        try {
            step.run(context_);
        } catch (const BadScriptLine& e) {
            throw ScriptFailure(step.line, e.what(), 2);
        }
    }
    return true;
}

void ScriptRunner::frameDone() {
    // The frame that loads a scene counts as 0 and the next as 1, which is when sceneReached can
    // hold.
    framesInScene_ = engine_.scenes().loadCount() == loadsBefore_ ? framesInScene_ + 1 : 0;
    if (context_.wait.kind == ScriptWait::Kind::Frames) --context_.wait.frames;
}

}  // namespace furrow
