/*
 * Checks that scripts can print and compare fields of live components, by running script text
 * in-process on the fixture's game. A test loads a scene, hands commands to runScript and compares
 * the text, status and error that come back. Status 0 means the script ran through, 1 that a
 * comparison failed, 2 that a line could not be carried out. One group uses a small scene with
 * known values, the other the game's own scenes.
 */
#include <cctype>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FieldJson.h"

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "game/driving/SteeringController.h"
#include "game/play/HudCameraScript.h"
#include "tests/game/GameFixture.h"

namespace furrow {
namespace {

// A script run in-process over the fixture's game: what it printed, and how it ended.
struct ScriptRun {
    std::string out;
    int status = 0;
    std::string error;
};

// The game of the fixture, with scripts run on it in-process.
class ScriptedGame : public test::GameFixture {
protected:
    using GameFixture::GameFixture;

    // Alternates one game frame with frameDone until the runner wants no more. Parsing sits inside
    // the try too, so a ScriptFailure from it also comes back as status and message instead of
    // escaping into the test.
    ScriptRun runScript(const std::string& text) {
        ScriptRun run;
        std::ostringstream out;
        try {
            ScriptRunner runner(Script::parse(text), *engine, *store, input(), out, true);
            while (runner.wantsFrame()) {
                frames(1);
                runner.frameDone();
            }
            runner.gameEnded();
        } catch (const ScriptFailure& e) {
            run.status = e.status();
            run.error = e.what();
        }
        // Copied after the catch, so what was printed before a failure is kept.
        run.out = out.str();
        return run;
    }
};

// Three labels, one of them hidden, on a scene of the test's own.
class ComponentValueTest : public ScriptedGame {
protected:
    ComponentValueTest() {
        // Hidden precedes Label so that the first text and the first active text differ. Second
        // gives no fontSize or bold, and Label no scale, so the tests read the defaults there: 24,
        // false and [1, 1, 1].
        scene("Labels", R"({"objects": [
            {"name": "Canvas", "children": [
                {"name": "Hidden", "active": false, "components": [{"type": "UiText", "text": "hidden"}]},
                {"name": "Label", "position": [1, 2.5, -3], "rotation": [0, 90, 0], "components": [
                    {"type": "UiRect", "size": [120, 40]},
                    {"type": "UiText", "text": "Fuel left", "fontSize": 18.5, "color": "#ff8000", "bold": true,
                     "alignment": "center"}]},
                {"name": "Second", "components": [{"type": "UiText", "text": "second"}]}]}]})");
        load("Labels");
        frames(1);
    }
};

TEST_F(ComponentValueTest, PrintValueWritesEachKindOfFieldAsJsonFromTheComponentItNames) {
    const ScriptRun run = runScript(
        "print value UiText.text\n"
        "print value UiText.text@Hidden\n"
        "print value UiText.text@Second\n"
        "print value UiText.fontSize\n"
        "print value UiText.bold@Second\n"
        "print value UiText.color\n"
        "print value UiText.alignment\n"
        "print value UiRect.size@Label\n"
        "print value Transform.position@Label\n"
        "print value Transform.localScale@Label\n"
        "print value Transform.eulerAngles@Label\n");
    ASSERT_EQ(run.status, 0) << run.error;
    // The output leaves out the @ part of the command. The color #ff8000 reads as four numbers:
    // 0xff is 255/255 = 1.0, 0x80 is 128/255 = 0.5019608, 0x00 is 0.0, and the alpha it does not
    // give is 1.0.
    EXPECT_EQ(run.out,
              "UiText.text = \"Fuel left\"\n"  // the first active one: Hidden comes first, but is not active
              "UiText.text = \"hidden\"\n"
              "UiText.text = \"second\"\n"
              "UiText.fontSize = 18.5\n"
              "UiText.bold = false\n"
              "UiText.color = [1.0,0.5019608,0.0,1.0]\n"
              "UiText.alignment = \"center\"\n"
              "UiRect.size = [120.0,40.0]\n"
              "Transform.position = [1.0,2.5,-3.0]\n"
              "Transform.localScale = [1.0,1.0,1.0]\n"
              "Transform.eulerAngles = [0.0,90.0,0.0]\n");
}

TEST_F(ComponentValueTest, ExpectValueComparesANumberAsExpectFloatDoes) {
    // The field holds 18.5, so == must allow a small difference for 18.50001 to pass.
    EXPECT_EQ(
        runScript("expect value UiText.fontSize == 18.50001\nexpect value UiText.fontSize@Second < 24.5\n").status, 0);
    const ScriptRun exact = runScript("expect value UiText.fontSize@Second != 24\n");
    EXPECT_EQ(exact.status, 1);
    EXPECT_EQ(exact.error, "script:1: expected value UiText.fontSize@Second != 24, got 24.0");
}

TEST_F(ComponentValueTest, WhatAValueNamesMustBeThereAsTheScriptRuns) {
    // The number after "script:" is the script's line, counted from 1: the first case fails on its
    // second line, after the frame has run.
    struct Case {
        const char* script;
        int status;
        const char* error;
    } cases[] = {
        {"frames 1\nprint value UiText.text@Nowhere\n", 2, "script:2: no object named \"Nowhere\""},
        {"print value Button.onClick\n", 2, "script:1: no active Button in the scene"},
        {"print value Button.onClick@Label\n", 2, "script:1: the object \"Label\" has no Button"},
        {"expect value UiText.text == 3\n", 2, "script:1: UiText.text is not a number: it is \"Fuel left\""},
        {"expect value UiText.fontSize@Label > 20\n", 1,
         "script:1: expected value UiText.fontSize@Label > 20, got 18.5"},
        {"print value UiText.txt\nprint \"not reached\"\n", 2, "script:1: UiText has no field \"txt\""},
    };
    for (const Case& c : cases) {
        const ScriptRun run = runScript(c.script);
        EXPECT_EQ(run.status, c.status) << c.script;
        EXPECT_EQ(run.error, c.error) << c.script;
        // This holds for the last case because a run stops at its first failing line, before the
        // second print.
        EXPECT_EQ(run.out, "") << c.script;
    }
}

// The real level 1: fields the components set as they run read as they are now.
class RunTimeValueTest : public ScriptedGame {
protected:
    RunTimeValueTest() : ScriptedGame(true) {}
};

TEST_F(RunTimeValueTest, RunTimeFieldsReadAsTheGameHasSetThem) {
    // Stored before the load, so the values are there when the level's components come up.
    store->setInt("Level", 1);
    store->setInt("Vehicle", 1);
    load("Level1");
    const ScriptRun run = runScript(
        "frames 30\n"
        "key down d\n"
        "frames 20\n"
        "print value SteeringController.steeringRect\n"
        "print value HudCameraScript.endPosition\n"
        "print value DriveScript.Machine@Tractor1\n"
        "expect value HudCameraScript.totalTime == 240\n"
        "expect value HudCameraScript.mytime < 240\n"
        "expect value DriveScript.steer@Tractor1 > 1\n");
    ASSERT_EQ(run.status, 0) << run.error;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    const std::string prefix = "SteeringController.steeringRect = ";
    // With position 0, rfind matches at the start of the line or not at all. The test stops on a
    // mismatch because the substr below counts on the prefix.
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const FieldValue printed = FieldValue::parse(line.substr(prefix.size()));
    const Rect& rect = component<SteeringController>("Ui/Hud/Steering").steeringRect;
    ASSERT_EQ(printed.size(), 4u) << line;
    EXPECT_GT(rect.width, 0.0f) << "laid out";
    // The expected rect takes the same way through text as the printed one, so both sides carry
    // whatever printing and parsing do to a float.
    EXPECT_EQ(printed, FieldValue::parse(
                           FieldValue::array({rect.x, rect.y, rect.width, rect.height}).dump()))  // as floats print
        << line;
    // Takes what is left after the first line. The extra parentheses keep this from being parsed
    // as a function declaration.
    std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rest, "HudCameraScript.endPosition = false\nDriveScript.Machine = \"\"\n");
}

// Every field of every component of every scene of the game reads back once the scene runs, as
// JSON that reads as itself (a NaN or an infinity in the game's state would not).
TEST_F(RunTimeValueTest, EveryFieldOfEveryComponentOfTheGamesScenesReadsBack) {
    size_t read = 0;
    for (const auto& file : std::filesystem::directory_iterator(test::sourceDir() / "scenes")) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        // "Level12" stores 12; "Level Selection" has a space at index 5 and stores 1, as does
        // "Main Menu". The size is checked before name[5] is read, and the digit before stoi,
        // which would throw without one.
        store->setInt("Level", name.rfind("Level", 0) == 0 && name.size() > 5 && std::isdigit(name[5])
                                   ? std::stoi(name.substr(5))
                                   : 1);
        load(name);
        frames(2);
        // A std::function, because the lambda calls itself by name for the children. Components
        // whose type the registry does not know are passed over.
        std::function<void(const Transform&)> visit = [&](const Transform& t) {
            for (const auto& c : t.gameObject().components())
                if (const ComponentType* type = registry.typeOf(*c))
                    for (const ComponentType::Field& f : type->fields()) {
                        FieldValue value;
                        f.get(*c, FieldWriter(&value));
                        EXPECT_EQ(FieldValue::parse(value.dump()), value)
                            << name << ": " << t.gameObject().path() << ": " << f.name;
                        ++read;
                    }
            for (const Transform* child : t.children()) visit(*child);
        };
        for (const GameObject* root : engine->world().roots()) visit(root->transform());
    }
    // Without this floor the test would pass with no scene found or no field read.
    EXPECT_GT(read, 10000u);
}

}  // namespace
}  // namespace furrow
