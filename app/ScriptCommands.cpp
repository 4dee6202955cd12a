// The script's commands: each reads its words once, refusing them with what it expected, and
// gives back the step that runs it with the values read.
#include "app/ScriptCommands.h"

#include <cmath>
#include <map>
#include <string_view>

#include "app/Autopilot.h"
#include "app/ComponentValue.h"
#include "app/Controls.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"

namespace furrow {

namespace {

using namespace scriptwords;
using Words = ScriptWords;

// The longest wait, in seconds, of an until-scene line that gives no limit.
constexpr double kDefaultSceneWait = 60.0;
// Pixels a side, the same upper limit as --size has.
constexpr long long kLargestScreen = 16384;

// The words after the command's name number from `low` to `high`, else `form` is expected.
void count(const Words& w, size_t low, size_t high, const char* form) {
    // The first word is the command's name: "scene Level1" has size 2, so `n` is 1. There is
    // always a first word, as readScriptCommand has looked it up, so the subtraction cannot wrap.
    const size_t n = w.size() - 1;
    // The readers index the words straight after this call, relying on refuse not to return.
    if (n < low || n > high) refuse(std::string("expected: ") + form);
}

// Does no check of its own: a reader tests the word with isNumber before it comes here, directly
// or through point.
float floatOf(const std::string& word) { return static_cast<float>(number(word)); }

glm::vec2 point(const std::string& x, const std::string& y) { return {floatOf(x), floatOf(y)}; }

ScriptStep scene(const Words& w, const ScriptReading&) {
    count(w, 1, 1, "scene NAME");
    // The step holds its own copy of the name, so it does not depend on `w` staying alive; the
    // other steps copy their values likewise. Whether the scene exists is asked when the step
    // runs, through the engine in its context, and a missing one ends with status 2, as a bad
    // script does.
    return [name = w[1]](ScriptContext& s) {
        if (!s.engine.scenes().loader().hasScene(name)) s.fail("no scene named \"" + name + "\"", 2);
        s.engine.scenes().load(name);
    };
}

ScriptStep frames(const Words& w, const ScriptReading&) {
    long long n = 0;
    // The number is read as a signed one, so that a negative count is seen and refused; 0 is
    // allowed.
    if (w.size() != 2 || !parseInt(w[1], n) || n < 0) refuse("expected: frames N (N >= 0)");
    return [n](ScriptContext& s) { s.waitFrames(n); };
}

ScriptStep seconds(const Words& w, const ScriptReading&) {
    double t = 0;
    if (w.size() != 2 || !parseNumber(w[1], t) || t < 0) refuse("expected: seconds S (S >= 0)");
    return [t](ScriptContext& s) { s.waitSeconds(t); };
}

ScriptStep untilScene(const Words& w, const ScriptReading&) {
    double limit = kDefaultSceneWait;
    // The third word is parsed only when there is one; otherwise `limit` keeps the default set
    // above.
    if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && (!parseNumber(w[2], limit) || limit < 0)))
        refuse("expected: until-scene NAME [SECONDS]");
    // The limit goes along as text too, as the script wrote it: "until-scene Level1 2.50" passes
    // the number 2.5 and the text "2.50".
    const std::string text = w.size() == 3 ? w[2] : formatFloat(static_cast<float>(kDefaultSceneWait));
    return [name = w[1], limit, text](ScriptContext& s) { s.waitForScene(name, limit, text); };
}

ScriptStep press(const Words& w, const ScriptReading&) {
    count(w, 1, 1, "press HANDLER[@OBJECT]");
    return [target = w[1]](ScriptContext& s) {
        // Both failures below have status 1, a failed expectation: the line itself is well formed,
        // but the game had no such control at that moment or one that does nothing.
        const Press press = pressControl(s.engine.world(), target);
        if (press == Press::NoControl) s.fail("expected an active control bound to " + target + ", got none", 1);
        if (press == Press::RanNothing)
            s.fail("expected " + target + " to run, got a control whose binding runs nothing", 1);
    };
}

ScriptStep key(const Words& w, const ScriptReading&) {
    if (w.size() != 3 || (w[1] != "down" && w[1] != "up")) refuse("expected: key down|up NAME");
    // Names are checked while the command is read, so a misspelt key is refused without a step
    // being made for it.
    if (!Input::isKnownKey(w[2])) refuse("unknown key \"" + w[2] + "\"");
    if (w[1] == "down") return [name = w[2]](ScriptContext& s) { s.input.pressKey(name); };
    return [name = w[2]](ScriptContext& s) { s.input.releaseKey(name); };
}

ScriptStep axis(const Words& w, const ScriptReading&) {
    if (w.size() != 3 || !isNumber(w[2])) refuse("expected: axis NAME VALUE");
    if (!Input::isKnownAxis(w[1])) refuse("unknown axis \"" + w[1] + "\"");
    return [name = w[1], value = floatOf(w[2])](ScriptContext& s) { s.input.holdAxis(name, value); };
}

// A game controller, as SDL reports one: its buttons, its left stick's x, its triggers.
ScriptStep pad(const Words& w, const ScriptReading&) {
    // The forms are tried in turn, and a line that fits none falls through to the refusal at the
    // end. An unknown button is refused on its own, since there the form was right and only the
    // name wrong.
    if (w.size() == 3 && (w[1] == "down" || w[1] == "up")) {
        if (!Input::isKnownPadButton(w[2])) refuse("unknown gamepad button \"" + w[2] + "\"");
        if (w[1] == "down") return [button = w[2]](ScriptContext& s) { s.input.pressPadButton(button); };
        return [button = w[2]](ScriptContext& s) { s.input.releasePadButton(button); };
    }
    double value = 0;
    // The stick goes from -1 to 1, the triggers below from 0 to 1. A value outside its range is
    // refused rather than clamped.
    if (w.size() == 3 && w[1] == "stick" && parseNumber(w[2], value) && std::fabs(value) <= 1.0)
        return [x = static_cast<float>(value)](ScriptContext& s) { s.input.padStick(x); };
    if (w.size() == 4 && w[1] == "trigger" && (w[2] == "left" || w[2] == "right") && parseNumber(w[3], value) &&
        value >= 0.0 && value <= 1.0)
        return [right = w[2] == "right", v = static_cast<float>(value)](ScriptContext& s) {
            s.input.padTrigger(right, v);
        };
    refuse("expected: pad down|up BUTTON, pad stick X, or pad trigger left|right VALUE");
}

ScriptStep tilt(const Words& w, const ScriptReading&) {
    if (w.size() != 2 || !isNumber(w[1])) refuse("expected: tilt X");
    return [x = floatOf(w[1])](ScriptContext& s) {
        // Only x changes: y and z are read back first and keep what they had.
        glm::vec3 a = s.input.acceleration();
        a.x = x;
        s.input.setAcceleration(a);
    };
}

ScriptStep touch(const Words& w, const ScriptReading&) {
    static const std::map<std::string, TouchPhase, std::less<>> kPhases = {{"begin", TouchPhase::Began},
                                                                           {"move", TouchPhase::Moved},
                                                                           {"end", TouchPhase::Ended},
                                                                           {"cancel", TouchPhase::Canceled}};
    // The size is tested before w[1] is used. A wrong number of words and an unknown phase both
    // give end(), so one test below refuses either.
    const auto phase = w.size() == 5 ? kPhases.find(w[1]) : kPhases.end();
    if (phase == kPhases.end() || !isInt32(w[2]) || !isNumber(w[3]) || !isNumber(w[4]))
        refuse("expected: touch begin|move|end|cancel ID X Y");
    // isInt32 has passed the ID above, so it fits the int it is cast to.
    return [phase = phase->second, id = static_cast<int>(number(w[2])), at = point(w[3], w[4])](ScriptContext& s) {
        s.input.touch(phase, id, at);
    };
}

ScriptStep mouse(const Words& w, const ScriptReading&) {
    if (w.size() == 4 && w[1] == "move" && isNumber(w[2]) && isNumber(w[3]))
        return [at = point(w[2], w[3])](ScriptContext& s) { s.input.moveMouse(at); };
    if (w.size() == 5 && (w[1] == "down" || w[1] == "up") && (w[2] == "0" || w[2] == "1") && isNumber(w[3]) &&
        isNumber(w[4])) {
        // Button 1 is the secondary one, 0 the primary; other numbers were refused above.
        const bool secondary = w[2] == "1";
        const glm::vec2 at = point(w[3], w[4]);
        if (w[1] == "down") return [secondary, at](ScriptContext& s) { s.input.pressMouse(secondary, at); };
        return [secondary, at](ScriptContext& s) { s.input.releaseMouse(secondary, at); };
    }
    refuse("expected: mouse down|up BUTTON X Y, or mouse move X Y");
}

ScriptStep screen(const Words& w, const ScriptReading&) {
    // Read as long long and held to 1 to 16384 before the step narrows them to int, so the casts
    // there cannot change a value.
    long long x = 0, y = 0;
    if (w.size() != 3 || !parseInt(w[1], x) || !parseInt(w[2], y) || x < 1 || y < 1 || x > kLargestScreen ||
        y > kLargestScreen)
        refuse("expected: screen W H (whole pixels)");
    return [x, y](ScriptContext& s) {
        // Writes the engine's screen size directly; the step itself makes no call to resize a
        // window.
        s.engine.screen().width = static_cast<int>(x);
        s.engine.screen().height = static_cast<int>(y);
    };
}

ScriptStep set(const Words& w, const ScriptReading&) {
    if (w.size() != 4 || (w[1] != "int" && w[1] != "float" && w[1] != "string"))
        refuse("expected: set int|float|string KEY VALUE");
    // References into the words, but the captures below copy the strings themselves.
    const std::string& key = w[2];
    const std::string& value = w[3];
    // The type word picks both the check and the store's setter. A string takes any text, so "set
    // string KEY 5" stores the text 5 and not a number.
    if (w[1] == "int") {
        if (!isInt32(value)) refuse("not a 32-bit integer: \"" + value + "\"");
        return [key, v = static_cast<int32_t>(number(value))](ScriptContext& s) { s.store.setInt(key, v); };
    }
    if (w[1] == "float") {
        if (!isNumber(value)) refuse("not a number that fits a float: \"" + value + "\"");
        return [key, v = floatOf(value)](ScriptContext& s) { s.store.setFloat(key, v); };
    }
    return [key, value](ScriptContext& s) { s.store.setString(key, value); };
}

ScriptStep expect(const Words& w, const ScriptReading& reading) { return readExpectation(w, reading); }

ScriptStep log(const Words& w, const ScriptReading&) {
    if (w.size() != 2 || w[1] != "clear") refuse("expected: log clear");
    return [](ScriptContext& s) { s.engine.log().forgetSeen(); };
}

ScriptStep autopilot(const Words& w, const ScriptReading&) {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) refuse("expected: autopilot on|off");
    return [on = w[1] == "on"](ScriptContext& s) { s.autopilot.setEnabled(on); };
}

ScriptStep dump(const Words& w, const ScriptReading&) {
    if (w.size() != 2 || w[1] != "prefs") refuse("expected: dump prefs");
    // Flushed at once, so that a program reading the output through a pipe gets it while the game
    // still runs.
    return [](ScriptContext& s) { s.out << s.store.toJson() << '\n' << std::flush; };
}

ScriptStep screenshot(const Words& w, const ScriptReading& reading) {
    if (w.size() != 2) refuse("expected: screenshot FILE");
    // Known before the run starts, so the line is refused while it is read and not when its turn
    // comes.
    if (reading.headless) refuse("screenshot needs a window; this run is headless");
    return [file = w[1]](ScriptContext& s) {
        // An empty answer means no problem; any other text becomes the failure's message, with
        // status 2.
        const std::string problem = s.engine.get<ScreenCapture>().capture(file, 1);
        if (!problem.empty()) s.fail(problem, 2);
    };
}

// `print value TYPE.FIELD[@OBJECT]` prints the field as "TYPE.FIELD = JSON".
ScriptStep print(const Words& w, const ScriptReading& reading) {
    // Needs all three words: "print value" alone has two and prints the text "value".
    if (w.size() == 3 && w[1] == "value")
        return [value = ComponentValue(w[2], reading.registry)](ScriptContext& s) {
            const std::string json = value.read(s.engine.world()).dump();
            s.out << value.name() << " = " << json << '\n' << std::flush;
        };
    // A text with spaces must be quoted: "print hello world" without quotes has two words after
    // the name and is refused here.
    count(w, 1, 1, "print TEXT, or print value TYPE.FIELD[@OBJECT]");
    return [text = w[1]](ScriptContext& s) { s.out << text << '\n' << std::flush; };
}

using Reader = ScriptStep (*)(const Words&, const ScriptReading&);

// A new command needs its reader above and an entry here; the name is matched exactly, with its
// case.
const std::map<std::string, Reader, std::less<>> kCommands = {
    {"scene", scene},     {"frames", frames},
    {"seconds", seconds}, {"until-scene", untilScene},
    {"press", press},     {"key", key},
    {"axis", axis},       {"pad", pad},
    {"tilt", tilt},       {"touch", touch},
    {"mouse", mouse},     {"screen", screen},
    {"set", set},         {"expect", expect},
    {"log", log},         {"autopilot", autopilot},
    {"dump", dump},       {"screenshot", screenshot},
    {"print", print},
};

}  // namespace

// Runs nothing yet: the reader checks the words and returns the step to run later. The words must
// not be empty, or at(0) throws std::out_of_range; Script::parse keeps no command without words.
ScriptStep readScriptCommand(const ScriptWords& words, const ScriptReading& reading) {
    const auto command = kCommands.find(words.at(0));
    if (command == kCommands.end()) refuse("unknown command \"" + words[0] + "\"");
    return command->second(words, reading);
}

}  // namespace furrow
