#pragma once
#include <sstream>
#include <string>

#include "app/Autopilot.h"
#include "app/FrameHook.h"
#include "app/ScriptContext.h"

namespace furrow {

class Engine;
class Input;
class PreferenceStore;

// The page's way into the running game, for its tests and for a player's report: commands of
// the automation script's language, run between frames as the page hands them over (the
// autopilot among them drives every frame while it is on), and where a control is on the
// screen, for a tap to find it. The page waits for what it wants by itself: a command that would
// wait for frames is refused.
class PageConsole : public FrameHook {
public:
    PageConsole(Engine& engine, PreferenceStore& store, Input& input);

    bool wantsFrame() override;
    // Runs one line; the JSON object {"status": 0, 1 (an expectation failed) or 2 (a bad
    // line), "out": what it printed, "error": why it failed}.
    std::string run(const std::string& line);
    // Where the active control bound to `target` (HANDLER[@OBJECT]) is drawn, in screen pixels
    // from the top left: the JSON [x, y, width, height], or null when there is none.
    std::string control(const std::string& target) const;

private:
    Engine& engine_;
    Autopilot autopilot_;
    std::ostringstream out_;
    ScriptContext context_;
};

}  // namespace furrow
