/*
 * Runs single script commands against the live engine and answers in JSON text. run() empties the
 * shared out_, parses the line, turns away commands that wait, and executes the rest on context_,
 * which writes to that same out_. The two script exceptions come back as a status instead of
 * reaching the page.
 */
#include "app/web/PageConsole.h"

#include <nlohmann/json.hpp>

#include "app/Controls.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

namespace furrow {

namespace {

bool waits(const std::string& command) {
    return command == "frames" || command == "seconds" || command == "until-scene";
}

std::string result(int status, const std::string& out, const std::string& error) {
    return nlohmann::json{{"status", status}, {"out", out}, {"error", error}}.dump();
}

}  // namespace

// context_ is built from out_ and autopilot_, so both must stay declared before it in the class.
PageConsole::PageConsole(Engine& engine, PreferenceStore& store, Input& input)
    : engine_(engine), autopilot_(engine, input), context_{engine, store, input, out_, autopilot_, {}, 0} {}

bool PageConsole::wantsFrame() {
    autopilot_.drive();
    return true;
}

std::string PageConsole::run(const std::string& line) {
    out_.str("");
    try {
        const Script script = Script::parse(line);
        if (script.commands().size() != 1) return result(2, "", "expected one command");
        const ScriptWords& words = script.commands().front().words;
        if (waits(words.front())) return result(2, "", words.front() + " waits for frames; the page waits by itself");
        context_.line = 1;
        // The first call turns the words into a runnable command, the second runs it at once; what
        // it printed before failing is still returned.
        readScriptCommand(words, {false, engine_.registry()})(context_);
    } catch (const BadScriptLine& e) {
        return result(2, out_.str(), e.what());
    } catch (const ScriptFailure& e) {
        return result(e.status(), out_.str(), e.what());
    }
    return result(0, out_.str(), "");
}

std::string PageConsole::control(const std::string& target) const {
    const Button* button = findControl(engine_.world(), target);
    const UiRect* rect = button ? button->gameObject().getComponent<UiRect>() : nullptr;
    // A control that is found but has no UiRect also answers null.
    if (!rect) return "null";
    const Rect& r = rect->screenRect();
    return nlohmann::json{r.x, r.y, r.width, r.height}.dump();
}

}  // namespace furrow
