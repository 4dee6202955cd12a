/*
 * Checks that component fields can be written back as the JSON a scene would use. The first test
 * passes single values through their codecs; the second loads a scene, reads a Probe's fields
 * through the registry's type description, builds a new scene from them and compares what that one
 * reads back. References are compared as object paths, so both scenes need the same objects at the
 * same paths.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdPosition.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldJson.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiText.h"
#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

// Runs the codec of T alone, with no engine or registry, and returns the JSON as compact text.
template <class T>
std::string written(const T& value) {
    FieldValue out;
    FieldCodec<T>::write(FieldWriter(&out), value);
    return out.dump();
}

// Each kind of value reads back in the shape a scene gives it.
TEST(FieldReadBack, EachKindOfValueIsWrittenInTheShapeASceneGivesIt) {
    // A whole float keeps its decimal point, so 2 becomes 2.0, while an int has none, and a
    // negative zero loses its sign. Object keys come out in alphabetical order, not in the order
    // of the struct's members. A named value is spelt as its own type defines it, so one is lower
    // case and another is not.
    struct Case {
        const char* what;
        std::string json, want;
    } cases[] = {
        {"a float, as short as it reads back", written(0.1f), "0.1"},
        {"a negative zero", written(-0.0f), "0.0"},
        {"an int", written(-7), "-7"},
        {"a bool", written(true), "true"},
        {"a text", written(std::string("say \"hi\"")), R"("say \"hi\"")"},
        {"a vector", written(glm::vec3(1.5f, 0.0f, -2.25f)), "[1.5,0.0,-2.25]"},
        {"a rectangle", written(Rect{8.0f, 450.0f, 288.0f, 288.5f}), "[8.0,450.0,288.0,288.5]"},
        {"a colour", written(Color{1.0f, 0.5f, 0.0f, 1.0f}), "[1.0,0.5,0.0,1.0]"},
        {"a list", written(std::vector<float>{1.0f, 2.5f}), "[1.0,2.5]"},
        {"an empty list", written(std::vector<int>{}), "[]"},
        {"two points", written(std::array<glm::vec2, 2>{glm::vec2(1.0f), glm::vec2(2.0f)}), "[[1.0,1.0],[2.0,2.0]]"},
        {"nothing yet", written(std::optional<RaycastHit>()), "null"},
        {"a hit",
         written(std::optional<RaycastHit>(RaycastHit{{1, 2, 3}, {0, 1, 0}, 4.5f, nullptr, nullptr, "Finish"})),
         R"({"distance":4.5,"normal":[0.0,1.0,0.0],"object":null,"point":[1.0,2.0,3.0],"tag":"Finish"})"},
        {"no object", written(static_cast<GameObject*>(nullptr)), "null"},
        {"a named value", written(TextAlign::Center), R"("center")"},
        {"a named value of an engine service", written(AdPosition::BottomLeft), R"("BottomLeft")"},
        {"a material", written(Material{{1, 1, 1, 1}, {}, true, false, {2, 3}}),
         R"({"color":[1.0,1.0,1.0,1.0],"texture":null,"tiling":[2.0,3.0],"transparent":false,"unlit":true})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.json, c.want) << c.what;
}

// Adds to the engine fixture a way to read a whole Probe through its registered fields, as a tool
// would that does not know the class.
class FieldReadBackTest : public CoreFixture {
protected:
    // Every field of the Probe on `path`, read back, as one object.
    FieldValue fieldsOf(const std::string& path, bool settableOnly) {
        // Dereferenced unchecked, because the base fixture's constructor has already registered
        // Probe.
        const ComponentType& type = *registry.find("Probe");
        FieldValue all = FieldValue::object();
        // A runtime field has no setter, so settableOnly drops "pokes" here.
        for (const ComponentType::Field& f : type.fields())
            if (!settableOnly || f.set) f.get(probe(path), FieldWriter(&all[f.name]));
        return all;
    }
};

// What a scene set reads back as it was given, references as the paths of their objects; and
// what is read back, given to a fresh scene, reads back the same.
TEST_F(FieldReadBackTest, AComponentsFieldsReadBackAsTheSceneGaveThemAndLoadAgainAsTheyRead) {
    scene("S", R"({"objects": [
        {"name": "Farm", "children": [{"name": "Barn", "components": [{"type": "Probe"}]}]},
        {"name": "Hud", "components": [{"type": "Probe", "number": 3, "amount": 0.3, "flag": true, "text": "$ 0",
            "point": [1, 2.5, -3], "target": "Farm/Barn", "targets": ["Farm", "Farm/Barn"],
            "onPoke": ["Hud.poke", {"call": "Farm/Barn.pokeBy", "arg": 5}], "peer": "Farm/Barn"}]}
    ]})");
    engine->scenes().loadNow("S");
    // Makes the runtime counter 1, so that the comparison below shows a value no scene could have
    // set.
    probe("Hud").poke();
    const FieldValue read = fieldsOf("Hud", false);
    // Whole numbers given for a vector come back as floats, and a binding without an argument
    // comes back as a plain string.
    EXPECT_EQ(read,
              FieldValue::parse(R"({"number": 3, "amount": 0.3, "flag": true, "text": "$ 0", "point": [1.0, 2.5, -3.0],
        "target": "Farm/Barn", "targets": ["Farm", "Farm/Barn"],
        "onPoke": ["Hud.poke", {"call": "Farm/Barn.pokeBy", "arg": 5}], "peer": "Farm/Barn", "pokes": 1})"));

    // The same objects as before, but Hud has no components yet; the fields read back are put
    // there.
    FieldValue again = FieldValue::parse(R"({"objects": [
        {"name": "Farm", "children": [{"name": "Barn", "components": [{"type": "Probe"}]}]},
        {"name": "Hud", "components": []}]})");
    // Read while the first scene is still loaded, since loading the second replaces the Probe.
    // Runtime fields are left out because the loader would refuse them.
    FieldValue component = fieldsOf("Hud", true);
    // The type is not a field, so fieldsOf() does not give it, yet the loader needs it to know
    // what to make.
    component["type"] = "Probe";
    again["objects"][1]["components"].push_back(component);
    scene("Again", again.dump());
    engine->scenes().loadNow("Again");
    FieldValue settable = read;
    settable.erase("pokes");
    EXPECT_EQ(fieldsOf("Hud", true), settable);
}

}  // namespace
}  // namespace furrow::test
