/*
 * Feeds single script lines to the command reader and checks which are accepted and with what
 * message the rest are refused. A line is split into words by the script parser, then read against
 * a registry of the game's component types, built once and shared by both tests. Refusal arrives
 * as an exception, which a helper turns into text, so a test compares plain strings and an empty
 * one stands for success. One table lists accepted lines and the other pairs bad lines with their
 * full messages, so a change to the language or its wording belongs in these tables too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"
#include "engine/core/ComponentRegistry.h"

namespace furrow {
namespace {

// The words of one script line, read as a script reads them.
ScriptWords wordsOf(const std::string& line) { return Script::parse(line).commands().at(0).words; }

// Commands that name a component field need this registry: with it "DriveScrip.count" is refused
// for its type and "DriveScript.cont" for its field.
const ComponentRegistry& catalogue() {
    // A function-local static is built on the first call and kept until the program exits, so the
    // many table lines share one registry instead of filling a new one per line.
    static const ComponentRegistry registry = [] {
        // Filling needs a registry that can still be changed; the lambda keeps that one local, and
        // what callers see is const.
        ComponentRegistry r;
        registerCatalogue(r);
        return r;
    }();
    // Handing out a reference is sound because the static outlives the tests that use it.
    return registry;
}

// What reading the line refuses it with; empty when it is a command.
std::string problemWith(const std::string& line, bool headless = true) {
    // The parsing in wordsOf happens inside the try as well, so a BadScriptLine thrown while
    // splitting the words is reported like one from the command reader. Any other exception, such
    // as the out_of_range from at(0) when a line yields no command, passes through and fails the
    // test.
    try {
        // Whatever this returns is dropped: what counts here is whether it throws.
        readScriptCommand(wordsOf(line), {headless, catalogue()});
        return {};
    } catch (const BadScriptLine& e) {
        // The text is copied into the returned string, so it outlives the exception object that
        // holds it.
        return e.what();
    }
}

// The table includes values at the edge of what is allowed, such as "frames 0", "pad stick -1" and
// "pad trigger right 1". Quoted names matter too: "Main Menu" in quotes counts as one word, while
// the unquoted "scene a b" is refused in the next test.
TEST(ScriptCommands, EveryCommandOfTheLanguageIsReadInEachOfItsForms) {
    const char* lines[] = {
        "scene Level1",
        "scene \"Main Menu\"",
        "frames 0",
        "frames 120",
        "seconds 2.5",
        "until-scene \"Game Over\"",
        "until-scene Level2 90",
        "press NextButton",
        "press GetName@Level3",
        "key down space",
        "key up left-shift",
        "axis Horizontal -0.5",
        "axis \"Mouse X\" 3",
        "tilt 0.25",
        "touch begin 0 400 120.5",
        "touch move 1 410 125",
        "touch end 0 400 120",
        "touch cancel 2 10 10",
        "mouse down 0 640 360",
        "mouse up 1 640 360",
        "mouse move 12 13",
        "screen 800 480",
        "set int TotalEarning 150",
        "set float Rotatespeed -3.5",
        "set string GameOver \"Level Complete\"",
        "expect int TotalEarning >= 100",
        "expect float Rotatespeed < 0",
        "expect string GameOver != Crash",
        "expect scene == Level1",
        "expect scene != \"Game Over\"",
        "expect control FuelYesButton",
        "expect control GetName@Level3",
        "expect no-control PauseButton@Hud",
        "expect timescale == 0",
        "expect log \"Task Complete\"",
        "expect no-log \"Task Complete\"",
        "log clear",
        "autopilot on",
        "autopilot off",
        "dump prefs",
        "expect ad banner shown",
        "expect ad interstitial hidden",
        "expect ad video shown",
        "expect text HudCamera/Canvas/Time == 120",
        "expect text Path/To/Label contains \"Fuel\"",
        "expect text Path != \"\"",
        "print value DriveScript.count",
        "print value SteeringController.steeringRect@HudCamera",
        "print value Transform.position@Tractor1",
        "print value Transform.eulerAngles",
        "expect value DriveScript.count >= 0.5",
        "expect value Transform.position@Farm/Tractor1 != 0",
        "press CloseAd",
        "press SkipAd",
        "print \"a text with spaces\"",
        "pad down a",
        "pad up start",
        "pad stick -1",
        "pad stick 0.5",
        "pad trigger left 0",
        "pad trigger right 1",
    };
    // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names all the
    // lines that are refused, along with the reason for each.
    for (const char* line : lines) EXPECT_EQ(problemWith(line), "") << line;
    // Kept out of the table because the loop reads its lines as a headless run. The next test
    // gives this same line with headless left true and expects a refusal, so the flag alone makes
    // the difference.
    EXPECT_EQ(problemWith("screenshot shot.png", false), "") << "a windowed run takes screenshots";
}

// Two kinds of refusal are told apart. A line of the wrong shape gets its command's usage text, as
// "key down" does; one of the right shape with an unknown name or unfit value gets a message
// quoting that word, as "key down hyperspace" does.
TEST(ScriptCommands, AMalformedLineIsRefusedWithWhatWasExpected) {
    // Several numbers sit just outside a type's range: 2147483648 is one more than the largest
    // 32-bit int, and 4294967296 is 2^32, which would become touch 0 if cut to 32 bits. 1e300 fits
    // a double but not a float, whose largest value is about 3.4e38.
    struct Case {
        const char* line;
        // The whole message, not a prefix of it; the longer ones are adjacent literals that the
        // language joins into one.
        const char* problem;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"scene", "expected: scene NAME"},
        {"scene a b", "expected: scene NAME"},
        {"frames", "expected: frames N (N >= 0)"},
        {"frames -1", "expected: frames N (N >= 0)"},
        {"frames 1.5", "expected: frames N (N >= 0)"},
        {"seconds soon", "expected: seconds S (S >= 0)"},
        {"seconds -2", "expected: seconds S (S >= 0)"},
        {"seconds 1e300", "expected: seconds S (S >= 0)"},
        {"until-scene", "expected: until-scene NAME [SECONDS]"},
        {"until-scene Level1 -1", "expected: until-scene NAME [SECONDS]"},
        {"until-scene Level1 10 20", "expected: until-scene NAME [SECONDS]"},
        {"press", "expected: press HANDLER[@OBJECT]"},
        {"key press space", "expected: key down|up NAME"},
        {"key down", "expected: key down|up NAME"},
        {"key down hyperspace", "unknown key \"hyperspace\""},
        {"axis Horizontal", "expected: axis NAME VALUE"},
        {"axis Horizontal left", "expected: axis NAME VALUE"},
        {"axis Sideways 1", "unknown axis \"Sideways\""},
        {"pad down z", "unknown gamepad button \"z\""},
        {"pad stick 2", "expected: pad down|up BUTTON, pad stick X, or pad trigger left|right VALUE"},
        {"pad trigger middle 1", "expected: pad down|up BUTTON, pad stick X, or pad trigger left|right VALUE"},
        {"pad trigger left 1.5", "expected: pad down|up BUTTON, pad stick X, or pad trigger left|right VALUE"},
        {"pad", "expected: pad down|up BUTTON, pad stick X, or pad trigger left|right VALUE"},
        {"tilt", "expected: tilt X"},
        {"tilt much", "expected: tilt X"},
        {"touch press 0 1 1", "expected: touch begin|move|end|cancel ID X Y"},
        {"touch begin 0.5 1 1", "expected: touch begin|move|end|cancel ID X Y"},
        {"touch begin 4294967296 1 1", "expected: touch begin|move|end|cancel ID X Y"},
        {"touch begin 0 1", "expected: touch begin|move|end|cancel ID X Y"},
        {"mouse down 2 1 1", "expected: mouse down|up BUTTON X Y, or mouse move X Y"},
        {"mouse move 1", "expected: mouse down|up BUTTON X Y, or mouse move X Y"},
        {"mouse click 0 1 1", "expected: mouse down|up BUTTON X Y, or mouse move X Y"},
        {"screen 0 480", "expected: screen W H (whole pixels)"},
        {"screen 800.5 480", "expected: screen W H (whole pixels)"},
        {"screen 16385 480", "expected: screen W H (whole pixels)"},
        {"set bool Sound 1", "expected: set int|float|string KEY VALUE"},
        {"set int Level", "expected: set int|float|string KEY VALUE"},
        {"set int Level twelve", "not a 32-bit integer: \"twelve\""},
        {"set int Level 2147483648", "not a 32-bit integer: \"2147483648\""},
        {"set float Speed 1e300", "not a number that fits a float: \"1e300\""},
        {"expect",
         "expected: expect "
         "int|float|string|scene|control|no-control|text|timescale|log|no-log|notice|no-notice|ad|value ..."},
        {"expect colour Sky == blue",
         "expected: expect "
         "int|float|string|scene|control|no-control|text|timescale|log|no-log|notice|no-notice|ad|value ..."},
        {"expect int Level = 2", "expected: expect int KEY OP VALUE"},
        {"expect float Speed == fast", "not a number that fits a float: \"fast\""},
        {"expect int Level == 2.5", "not a 32-bit integer: \"2.5\""},
        {"expect string GameOver ==", "expected: expect string KEY OP VALUE"},
        {"expect scene < Level1", "expected: expect scene ==|!= NAME"},
        {"expect control", "expected: expect control TEXT"},
        {"expect no-log a b", "expected: expect no-log TEXT"},
        {"expect text Path is x", "expected: expect text PATH ==|!=|contains TEXT"},
        {"expect timescale == none", "expected: expect timescale OP VALUE"},
        {"expect ad popup shown", "expected: expect ad banner|interstitial|video shown|hidden"},
        {"expect ad banner visible", "expected: expect ad banner|interstitial|video shown|hidden"},
        {"log forget", "expected: log clear"},
        {"autopilot maybe", "expected: autopilot on|off"},
        {"dump store", "expected: dump prefs"},
        {"screenshot", "expected: screenshot FILE"},
        {"screenshot shot.png", "screenshot needs a window; this run is headless"},
        {"print", "expected: print TEXT, or print value TYPE.FIELD[@OBJECT]"},
        {"print two words", "expected: print TEXT, or print value TYPE.FIELD[@OBJECT]"},
        {"print value DriveScript", "expected TYPE.FIELD or TYPE.FIELD@OBJECT, got \"DriveScript\""},
        {"print value DriveScript.", "expected TYPE.FIELD or TYPE.FIELD@OBJECT, got \"DriveScript.\""},
        {"print value .count", "expected TYPE.FIELD or TYPE.FIELD@OBJECT, got \".count\""},
        {"print value DriveScript.count@", "expected TYPE.FIELD or TYPE.FIELD@OBJECT, got \"DriveScript.count@\""},
        {"print value DriveScrip.count", "unknown component type \"DriveScrip\""},
        {"print value DriveScript.cont", "DriveScript has no field \"cont\""},
        {"print value Transform.rotation",
         "Transform has no field \"rotation\" (it has position, eulerAngles, localPosition, localEulerAngles and "
         "localScale)"},
        {"expect value DriveScript.count >= 0.5 more", "expected: expect value TYPE.FIELD[@OBJECT] OP NUMBER"},
        {"expect value DriveScript.count => 0.5", "expected: expect value TYPE.FIELD[@OBJECT] OP NUMBER"},
        {"expect value DriveScript.count >= half", "not a number that fits a float: \"half\""},
        {"expect value DriveScript.cont >= 0.5", "DriveScript has no field \"cont\""},
    };
    // No expected problem is empty, so a bad line that is wrongly accepted fails here just as one
    // with the wrong message does. The left side is a std::string, so the characters are compared
    // and not the pointers.
    for (const Case& c : cases) EXPECT_EQ(problemWith(c.line), c.problem) << c.line;
}

}  // namespace
}  // namespace furrow
