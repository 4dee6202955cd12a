#pragma once
#include <functional>
#include <ostream>
#include <string>

#include "app/Script.h"

namespace furrow {

class Autopilot;
class Engine;
class Input;
class PreferenceStore;

// The frames a command waits for before the next one runs.
struct ScriptWait {
    enum class Kind { None, Frames, Seconds, Scene } kind = Kind::None;
    long long frames = 0;  // Frames: how many are still to run
    double until = 0.0;    // Seconds: the unscaled time it ends; Scene: the time it fails
    std::string scene;     // Scene: the scene wanted
    std::string limit;     // Scene: the seconds allowed, as the script wrote them
    int line = 0;          // the command that waits
};

// What a command runs against: the game and the runner's wait.
struct ScriptContext {
    Engine& engine;
    PreferenceStore& store;
    Input& input;
    std::ostream& out;
    Autopilot& autopilot;
    ScriptWait wait;
    // The line of the command that runs.
    int line = 0;

    [[noreturn]] void fail(const std::string& message, int status) const { throw ScriptFailure(line, message, status); }
    void waitFrames(long long frames);
    void waitSeconds(double seconds);
    void waitForScene(const std::string& scene, double seconds, const std::string& limit);
};

// A command with its words read: running it is all that is left.
using ScriptStep = std::function<void(ScriptContext&)>;

}  // namespace furrow
