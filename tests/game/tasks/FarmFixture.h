#pragma once
#include <initializer_list>
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/ui/Animation.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {

// Empty objects "<prefix><first>" to "<prefix><last>", each followed by a comma: the children a
// layout addressed by index has to skip.
inline std::string fillers(const std::string& prefix, int first, int last) {
    std::string out;
    for (int i = first; i <= last; ++i) out += R"({"name": ")" + prefix + std::to_string(i) + R"("},)";
    return out;
}

inline std::string vec(glm::vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// The opening of an object with an Animation of looping clips (a clip that was played stays
// playing), left open for more keys: the caller closes it.
inline std::string animated(const std::string& name, std::initializer_list<const char*> clips) {
    std::string list;
    for (const char* clip : clips)
        list += (list.empty() ? "\"" : ", \"") + std::string(clip) + R"(": {"length": 10, "wrap": "loop"})";
    return R"({"name": ")" + name + R"(", "components": [{"type": "Animation", "clips": {)" + list + "}}]";
}

// A hitched trolley as the tractor's child 13: child 0 the water effect of a tanker or sprayer
// (here unused), child 3 lifts ("trolleylift"), child 8 fills ("fillingwheat").
inline const std::string kHitchedTrolley = R"({"name": "Trolley", "children": [{"name": "Effect", "active": false},)" +
                                           fillers("T", 1, 2) + animated("Lift", {"trolleylift"}) + "}," +
                                           fillers("T", 4, 7) + animated("Load", {"fillingwheat"}) + "}]}";

// The tractor "Farm/Tractor": a body without gravity (tests move it by its transform) with a
// drive controller and no wheels. Children: 0 "Lamp" (off; switched by the machine button on
// some levels), 1 "MarkL" and 2 "MarkR" (the wheels that lay marks), 3 "Tractor Joint" (the hitch
// point, a trigger on the "Hitch" layer, 2 behind), 4 "Body" (the solid box, 1.4 × 1 × 3), 5 to
// 11 parts, 12 "Cab", and an optional child 13.
inline std::string tractor(const std::string& child13 = "", glm::vec3 at = {0, 1, 0}, float yaw = 0.0f,
                           float hitchYaw = 0.0f) {
    return R"({"name": "Tractor", "tag": "Player", "position": )" + vec(at) + R"(, "rotation": [0, )" +
           std::to_string(yaw) + R"(, 0],
        "components": [{"type": "RigidBody", "mass": 1000, "useGravity": false},
                       {"type": "DriveScript", "percentagebar": "Bar", "hand": "hand"}],
        "children": [{"name": "Lamp", "active": false},
            {"name": "MarkL", "components": [{"type": "SkidSound"}]}, {"name": "MarkR", "components": [{"type": "SkidSound"}]},
            {"name": "Tractor Joint", "position": [0, 0, -2], "rotation": [0, )" +
           std::to_string(hitchYaw) + R"(, 0],
             "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4, 0.4], "layer": "Hitch"}]},
            {"name": "Body", "components": [{"type": "BoxCollider", "size": [1.4, 1, 3]}]},)" +
           fillers("Part", 5, 11) + R"({"name": "Cab"})" + (child13.empty() ? "" : "," + child13) + "]}";
}

// The farm around the tractor, by the child indices the route steps address: "Farm" child 5
// "Silo", its child 6 the crop loader "Loader" ("Crop") with the crop stream "Stream" as child
// 0; child 13 "Dump", its child 2 "Tipper" ("trolleyliftdown").
inline std::string farm(const std::string& tractorJson) {
    return R"({"name": "Farm", "children": [)" + tractorJson + "," + fillers("F", 1, 4) +
           R"({"name": "Silo", "children": [)" + fillers("S", 0, 5) + animated("Loader", {"Crop"}) +
           R"(, "children": [{"name": "Stream", "active": false}]}]},)" + fillers("F", 6, 12) +
           R"({"name": "Dump", "children": [)" + fillers("D", 0, 1) + animated("Tipper", {"trolleyliftdown"}) + "}]}]}";
}

// The HUD, driving the tractor also on the harvester levels, with its machine button (idle
// "Hud/Machine", pressed "Hud/MachinePressed", both hidden), the pedals, the progress bar "Bar"
// and the level-1 hint "hand".
inline const char* const kHud = R"(
    {"name": "HudCamera", "components": [
        {"type": "HudCameraScript", "vehicles": ["Farm/Tractor"], "Harvester": "Farm/Tractor",
         "machineControl": "Hud/Machine", "machineControlPressed": "Hud/MachinePressed"},
        {"type": "TouchRace", "vehicles": ["Farm/Tractor"], "Harvester": "Farm/Tractor"}]},
    {"name": "Hud", "children": [{"name": "Machine", "active": false}, {"name": "MachinePressed", "active": false}]},
    {"name": "Bar"},
    {"name": "hand", "active": false})";

// A static trigger volume.
inline std::string volume(const std::string& name, const std::string& tag, glm::vec3 at, glm::vec3 size,
                          const std::string& children = "", bool active = true) {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "position": )" + vec(at) + R"(, "components": [{"type": "BoxCollider", "isTrigger": true, "size": )" +
           vec(size) + "}]" + (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

// A level scene built from the farm, the HUD and the test's own objects. The tractor's driver
// is slot 1; "Game Over" exists, so a completed level hands over for real.
class FarmFixture : public GameFixture {
protected:
    FarmFixture() {
        store->setInt("Vehicle", 1);
        scene("Game Over", R"({"objects": []})");
    }
    void level(const std::string& name, const std::string& tractorJson, const std::string& objects) {
        scene(name, R"({"objects": [)" + farm(tractorJson) + "," + kHud + "," + objects + "]}");
    }
    void start(const std::string& name, int levelNumber) {
        store->setInt("Level", levelNumber);
        load(name);
        frames(1);
    }
    DriveScript& drive() { return component<DriveScript>("Farm/Tractor"); }
    RigidBody& body() { return component<RigidBody>("Farm/Tractor"); }
    HudCameraScript& hud() { return component<HudCameraScript>("HudCamera"); }
    Animation& animation(const std::string& p) { return component<Animation>(p); }
    bool handedOver() { return engine->scenes().current() == "Game Over"; }
    // Puts the tractor at `at` and runs frames enough for a physics step to see it there.
    void driveTo(glm::vec3 at) {
        path("Farm/Tractor").transform().setPosition(at);
        frames(2);
    }
    double now() const { return engine->time().time; }
};

}  // namespace furrow::test
