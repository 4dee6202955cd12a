/*
 * Checks how scene and prefab JSON becomes objects, and how bad data is refused. Tests write files
 * into the fixture's folder, load them through the engine and examine the world, or compare the
 * error text, which gives the file, a JSON pointer to the place and the reason. References are
 * bound once the objects exist, so a component may name one that stands later in the file. A
 * failed load has to leave the running scene as it was, whether it throws or, when asked for
 * during play, is reported to the player.
 */
#include <algorithm>

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

// The Cart prefab refers to its own parts: "." is its root and "Axle/Wheel" a path below it, both
// to be resolved anew in each instance. Its Lamp starts inactive, so that an override has
// something to switch on.
class SceneLoaderTest : public CoreFixture {
protected:
    void SetUp() override {
        prefab("Cart", R"({"object": {"name": "Cart", "tag": "Cart",
            "components": [{"type": "Probe", "number": 1, "target": "Axle/Wheel", "targets": [".", "Axle"]}],
            "children": [
                {"name": "Axle", "position": [0, 0.5, -1], "children": [{"name": "Wheel", "components": [{"type": "Probe"}]}]},
                {"name": "Lamp", "active": false}
            ]}})");
    }
    // Loads the text as scene "Bad" and returns the error message, checking on the way that no
    // object was added or lost.
    std::string failure(const std::string& sceneJson) {
        scene("Bad", sceneJson);
        const size_t before = engine->world().objectCount();
        try {
            engine->scenes().loadNow("Bad");
        } catch (const SceneError& e) {
            EXPECT_EQ(engine->world().objectCount(), before) << "bad data must leave nothing behind";
            return e.what();
        }
        // No expected error equals this word, so a load that wrongly succeeds fails the caller's
        // comparison.
        return "loaded";
    }
};

TEST_F(SceneLoaderTest, BuildsObjectsWithTransformsFieldsAndOrderedChildren) {
    // The target is a child described after the component that names it, and the single number for
    // scale applies to all three axes.
    scene("S", R"({"objects": [
        {"name": "Root", "tag": "Farm", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
         "components": [{"type": "Probe", "number": -7, "amount": 2.5, "flag": true, "text": "hi",
                         "point": [1, 2, 3], "target": "Root/Second", "enabled": false}],
         "children": [{"name": "First"}, {"name": "Second"}, {"name": "Third"}]}
    ]})");
    engine->scenes().loadNow("S");
    Probe& p = probe("Root");
    EXPECT_EQ(p.number, -7);
    EXPECT_FLOAT_EQ(p.amount, 2.5f);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.text, "hi");
    EXPECT_EQ(p.point, glm::vec3(1, 2, 3));
    EXPECT_EQ(p.target, &path("Root/Second"));
    // "enabled" is accepted on a component although Probe does not register it as a field.
    EXPECT_FALSE(p.enabled());
    Transform& root = path("Root").transform();
    EXPECT_EQ(root.child(2)->gameObject().name(), "Third");
    EXPECT_EQ(root.localScale(), glm::vec3(2));
    EXPECT_EQ(path("Root").tag(), "Farm");
    EXPECT_EQ(engine->scenes().current(), "S");
}

TEST_F(SceneLoaderTest, PrefabInstancesResolveTheirReferencesInsideTheInstance) {
    scene("S", R"({"objects": [
        {"prefab": "Cart", "name": "Left", "position": [-5, 0, 0]},
        {"prefab": "Cart", "name": "Right", "position": [5, 0, 0],
         "overrides": {".": {"Probe": {"number": 2}}, "Lamp": {"active": true}, "Axle/Wheel": {"Probe": {"text": "spun"}}},
         "children": [{"name": "Flag"}]}
    ]})");
    engine->scenes().loadNow("S");
    // Both instances hold the same text, "Axle/Wheel", yet each must get its own wheel and not the
    // first one found.
    EXPECT_EQ(probe("Left").target, &path("Left/Axle/Wheel"));
    EXPECT_EQ(probe("Right").target, &path("Right/Axle/Wheel"));
    // "." gives the instance's root; the list holds transforms, hence the comparison with one.
    EXPECT_EQ(probe("Left").targets[0], &path("Left").transform());
    // The override belongs to Right alone; Left keeps the prefab's number.
    EXPECT_EQ(probe("Left").number, 1);
    EXPECT_EQ(probe("Right").number, 2);
    EXPECT_EQ(probe("Right/Axle/Wheel").text, "spun");
    EXPECT_FALSE(path("Left/Lamp").activeSelf());
    EXPECT_TRUE(path("Right/Lamp").activeSelf());
    // Children given with an instance come after the prefab's own: Axle is 0, Lamp 1 and Flag 2.
    EXPECT_EQ(path("Right").transform().child(2)->gameObject().name(), "Flag");
    EXPECT_EQ(path("Right").tag(), "Cart");
    // position() includes the parents: 5 from the instance plus 0 from Axle's own x.
    EXPECT_FLOAT_EQ(path("Right/Axle").transform().position().x, 5.0f);
}

TEST_F(SceneLoaderTest, RepeatBlocksLayOutGridsWithIndexedNames) {
    scene("S", R"({"objects": [{"name": "Field", "children": [
        {"repeat": {"count": [2, 3], "step": [[2, 0, 0], [0, 0, 1]]},
         "object": {"name": "plant{i}_{j}", "tag": "plants", "position": [10, 0, 20]}}
    ]}]})");
    engine->scenes().loadNow("S");
    Transform& field = path("Field").transform();
    // Stops the test here if the grid has the wrong size, since the lines below index up to child
    // 5.
    ASSERT_EQ(field.childCount(), 6);
    EXPECT_EQ(field.child(0)->gameObject().name(), "plant0_0");
    // The last index runs fastest, so the sixth copy has i = 1 and j = 2.
    EXPECT_EQ(field.child(5)->gameObject().name(), "plant1_2");
    // The steps are added to the object's own position: x is 10 + 1 * 2 = 12 and z is 20 + 2 * 1 =
    // 22.
    EXPECT_EQ(field.child(5)->localPosition(), glm::vec3(12, 0, 22));
    EXPECT_EQ(engine->world().findAllWithTag("plants").size(), 6u);
}

TEST_F(SceneLoaderTest, ComponentReferencesNameTheObjectThatCarriesThem) {
    scene("S", R"({"objects": [
        {"name": "Hud", "components": [{"type": "Probe", "peer": "Label"}]},
        {"name": "Label", "components": [{"type": "Probe", "text": "$ 0"}]}
    ]})");
    engine->scenes().loadNow("S");
    // The field is a Probe pointer but the scene gives an object's path; the loader takes the
    // Probe from that object.
    EXPECT_EQ(probe("Hud").peer, &probe("Label"));
    // An object that exists but lacks the wanted component is an error and does not leave the
    // field null.
    EXPECT_EQ(
        failure(
            R"({"objects": [{"name": "Hud", "components": [{"type": "Probe", "peer": "Plain"}]}, {"name": "Plain"}]})"),
        "error: " + (dir / "Bad.json").string() + ": /objects/0/components/0/peer: the object \"Plain\" has no Probe");
}

TEST_F(SceneLoaderTest, ControlBindingsCallOperationsByName) {
    scene("S", R"({"objects": [
        {"name": "Hud", "components": [{"type": "Probe"}]},
        {"name": "Button", "components": [{"type": "Probe", "onPoke": ["Hud.poke", {"call": "Hud.pokeBy", "arg": 5}]}]}
    ]})");
    engine->scenes().loadNow("S");
    for (const OperationBinding& b : probe("Button").onPoke) b.invoke();
    // The plain binding adds 1 and the one with an argument adds 5.
    EXPECT_EQ(probe("Hud").pokes, 6);
    // The name is the operation's alone, without the path of its object.
    EXPECT_EQ(probe("Button").onPoke[1].name(), "pokeBy");
}

TEST_F(SceneLoaderTest, BadDataIsRefusedWithFilePointerAndReason) {
    // Places are JSON pointers, in which "~" inside a key is written ~0 and "/" is written ~1, so
    // "m~o/o" becomes m~0o~1o. A place inside a repeat names the source block once, with no index
    // for the copy. In the invalid JSON, column 30 is the closing bracket after the trailing
    // comma, counted from 1.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"components": [{"type": "Probe", "amount": "fast"}]}]})",
         "error: /objects/0/components/0/amount: expected a number, got a string"},
        {R"({"objects": [{"components": [{"type": "Probe", "number": 1.5}]}]})",
         "error: /objects/0/components/0/number: expected an integer, got a number (1.5)"},
        {R"({"objects": [{}, {"components": [{"type": "Prob"}]}]})",
         "error: /objects/1/components/0/type: unknown component \"Prob\""},
        {R"({"objects": [{"components": [{"type": "Probe", "nubmer": 3}]}]})",
         "error: /objects/0/components/0/nubmer: unknown field \"nubmer\" of Probe"},
        {R"({"objects": [{"components": [{"type": "Probe", "pokes": 3}]}]})",
         "error: /objects/0/components/0/pokes: the field \"pokes\" of Probe is set as the game runs, not by scenes"},
        {R"({"objects": [{"components": [{"type": "Probe", "target": "Farm/Nowhere"}]}]})",
         "error: /objects/0/components/0/target: no object at path \"Farm/Nowhere\""},
        {R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", "error: /objects/0/postion: unknown key \"postion\""},
        {R"({"objects": [{"prefab": "Wagon"}]})", "error: /objects/0/prefab: no prefab \"Wagon\""},
        {R"({"objects": [{"components": [{"type": "Probe", "onPoke": ["Missing.poke"]}]}]})",
         "error: /objects/0/components/0/onPoke/0: no object at path \"Missing\""},
        {R"({"objects": [{"name": "B", "components": [{"type": "Probe", "onPoke": ["B.explode"]}]}]})",
         "error: /objects/0/components/0/onPoke/0: no component of \"B\" has an operation \"explode\""},
        {R"({"objects": [{"prefab": "Cart", "overrides": {"Axle/Hub": {"active": false}}}]})",
         "error: /objects/0/overrides/Axle~1Hub: no object \"Axle/Hub\" in this prefab"},
        {R"({"objects": [{"repeat": {"count": 0}, "object": {}}]})",
         "error: /objects/0/repeat/count: counts must be at least 1"},
        {R"({"objects": [ {"name": "A"}, ]})", "error: /: invalid JSON at line 1, column 30"},
        {R"({"objets": []})", "error: /objets: unknown key \"objets\""},
        // Deep places: through children, a repeat and a vector, and a reference bound only once
        // the scene is built, from an override of a prefab instance, with a key to escape.
        {R"({"objects": [{"name": "A", "children": [{}, {"repeat": {"count": 2}, "object": {"components": [
            {"type": "Probe", "point": [1, "x", 3]}]}}]}]})",
         "error: /objects/0/children/1/object/components/0/point/1: expected a number, got a string"},
        {R"({"objects": [{"name": "F", "children": [{"prefab": "Cart", "overrides": {"Axle": {"components": [
            {"type": "Probe", "targets": ["F", "Nowhere"]}]}}}]}]})",
         "error: /objects/0/children/0/overrides/Axle/components/0/targets/1: no object at path \"Nowhere\""},
        {R"({"objects": [{"prefab": "Cart", "overrides": {"Axle/Wheel": {"Probe": {"m~o/o": 1}}}}]})",
         "error: /objects/0/overrides/Axle~1Wheel/Probe/m~0o~1o: unknown field \"m~o/o\" of Probe"},
    };
    for (const Case& c : cases) {
        const std::string got = failure(c.json);
        std::string want = c.error;
        // The table leaves out the file's path, which changes with the temporary folder; it is put
        // in after the seven characters of "error: ".
        want.insert(std::string("error: ").size(), (dir / "Bad.json").string() + ": ");
        // Only the beginning is compared, so a message may go on with further detail.
        EXPECT_EQ(got.substr(0, want.size()), want) << c.json;
    }
}

TEST_F(SceneLoaderTest, PrefabErrorsNameThePrefabFileAndAPrefabMayNotIncludeItself) {
    // Expanding this prefab would never end, so the loader must notice that it is already inside
    // it.
    prefab("Loop", R"({"object": {"name": "L", "children": [{"prefab": "Loop"}]}})");
    // The pointer leads into the prefab's file, where the mistake is, and not to the scene that
    // uses it.
    EXPECT_EQ(failure(R"({"objects": [{"prefab": "Loop"}]})"),
              "error: " + (dir / "prefabs" / "Loop.json").string() +
                  ": /object/children/0/prefab: prefab \"Loop\" includes itself");
    // A number is not taken for a boolean, not even 1.
    prefab("Typo", R"({"object": {"components": [{"type": "Probe", "flag": 1}]}})");
    EXPECT_EQ(failure(R"({"objects": [{"prefab": "Typo"}]})"),
              "error: " + (dir / "prefabs" / "Typo.json").string() +
                  ": /object/components/0/flag: expected a boolean, got an integer (1)");
}

TEST_F(SceneLoaderTest, SceneNamesCannotLeaveTheScenesFolder) {
    // This is a valid scene that does exist one folder up, so the refusals below come from the
    // name and not from a missing file.
    writeFile(dir.path().parent_path() / "Outside.json", R"({"objects": []})");
    EXPECT_THROW(engine->scenes().loadNow("../Outside"), SceneError);
    EXPECT_FALSE(engine->scenes().loader().hasScene("../Outside"));
    EXPECT_THROW(engine->scenes().loadNow("Missing"), SceneError);
}

// The parse of a scene is kept only for the same text: an edit between loads, even one that
// keeps the file's size, is what the next load builds.
TEST_F(SceneLoaderTest, EachLoadBuildsTheSceneFileAsItIsNow) {
    // The numbers used are single digits, so each version of the file has the same length and its
    // size gives no hint of a change.
    const auto withNumber = [](int n) {
        return R"({"objects": [{"name": "R", "components": [{"type": "Probe", "number": )" + std::to_string(n) +
               "}]}]}";
    };
    // The repeated values load an unchanged text again; the steps from 1 to 2 and 2 to 3 change
    // it.
    for (const int n : {1, 1, 2, 3, 3}) {
        SCOPED_TRACE(n);
        scene("S", withNumber(n));
        engine->scenes().loadNow("S");
        EXPECT_EQ(probe("R").number, n);
    }
    // The comma after the objects array makes the text invalid JSON.
    scene("S", R"({"objects": [{"name": "R", "components": [{"type": "Probe", "number": 4}]}],})");
    EXPECT_THROW(engine->scenes().loadNow("S"), SceneError)
        << "a file broken since is not built from its last good text";
    // The value of the last good load is still there, because the failed one did not touch the
    // world.
    EXPECT_EQ(probe("R").number, 3);
}

TEST_F(SceneLoaderTest, AFailedLoadKeepsTheRunningScene) {
    scene("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe"}]}]})");
    engine->scenes().loadNow("Good");
    // X is valid and stands before the unknown component, so a loader that built as it read would
    // leave it behind.
    failure(R"({"objects": [{"name": "X"}, {"components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(engine->scenes().current(), "Good");
    EXPECT_NE(engine->world().findPath("Keep"), nullptr);
    EXPECT_EQ(engine->world().findPath("X"), nullptr);
}

TEST_F(SceneLoaderTest, AMissingSceneAskedForInPlayKeepsThePlayerWhereTheyAreAndSaysSo) {
    scene("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe"}]}]})");
    engine->scenes().loadNow("Good");
    frames(1);
    // Drops the entries from loading and the first frame, so that only what follows the request is
    // searched.
    journal.clear();
    engine->scenes().load("Level0");
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Good");
    EXPECT_NE(engine->world().findPath("Keep"), nullptr);
    // Components of the scene that stays are told through a hook, besides the log line and the
    // notice checked below.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Keep:load failed Level0"), journal.end())
        << "the screen hears of it";
    EXPECT_TRUE(engine->log().seen("there is no scene \"Level0\"; staying in Good"));
    // Ends the test if there is no notice, since the next line reads the first one.
    ASSERT_EQ(engine->notices().shown().size(), 1u);
    EXPECT_NE(engine->notices().shown()[0].text.find("\"Level0\""), std::string::npos);
    engine->scenes().load("Level0");  // asked again: still one notice, shown for its full time
    frames(1);
    EXPECT_EQ(engine->notices().shown().size(), 1u);
    // At 60 frames a second this is the notice's full time, with one frame more so that rounding
    // cannot leave it showing.
    frames(static_cast<int>(Notices::kSeconds * 60.0f) + 1);
    EXPECT_TRUE(engine->notices().shown().empty()) << "a notice goes after its time";
}

}  // namespace
}  // namespace furrow::test
