#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/game/LevelTable.h"
#include "tests/game/play/FarmRig.h"

namespace furrow::test {
namespace {

// Room to turn. Each tractor with each implement, and the combine, is driven round at full lock
// with the throttle held, as a player turns at the end of a lane, and the circle its model sweeps
// is measured. Every field level then leaves, beyond each end of its lanes, a headland at least
// as deep as the widest of those circles among the vehicles that work it, and 5 m more: clear of
// anything solid, and inside the field's volume (leaving it switches the machine off).
class HeadlandTest : public FarmRig {
protected:
    // The diameter of the circle that the rig's model sweeps at full lock to the left, W held.
    float turningDiameter(const Rig& rig) {
        start(rig);
        place({12.0f, 150.0f}, 0.0f);
        input().pressKey("w");
        input().pressKey("a");
        seconds(10.0f);  // round at a steady speed
        std::vector<glm::vec3> swept;
        glm::vec2 lowest(1e9f), highest(-1e9f);
        for (int i = 0; i < 14 * 60; ++i) {
            frames(1);
            const std::vector<glm::vec3> points = model();
            swept.insert(swept.end(), points.begin(), points.end());
            const glm::vec2 at(vehicle().position().x, vehicle().position().z);
            lowest = glm::min(lowest, at);
            highest = glm::max(highest, at);
        }
        input().releaseKey("w");
        input().releaseKey("a");
        const glm::vec2 centre = (lowest + highest) * 0.5f;
        float radius = 0.0f;
        for (const glm::vec3& p : swept) radius = std::max(radius, glm::distance(glm::vec2(p.x, p.z), centre));
        return 2.0f * radius;
    }

    struct Headland {
        float nearDepth, farDepth;
    };
    // How deep the loaded level's headlands are before and beyond its lanes, across the lanes and
    // `aside` metres to either side of them, where a vehicle turns from one lane onto another.
    Headland headland(float aside) {
        float west = 1e9f, east = -1e9f, first = 1e9f, last = -1e9f;
        for (const GameObject* plant : engine->world().findAllWithTag("plants")) {
            const glm::vec3 p = plant->transform().position();
            west = std::min(west, p.x);
            east = std::max(east, p.x);
            first = std::min(first, p.z);
            last = std::max(last, p.z);
        }
        const Transform& field = path("Field/Wheat").transform();
        const float reach = component<BoxCollider>("Field/Wheat").size.z / 2.0f;
        Headland h{first - (field.position().z - reach), field.position().z + reach - last};
        auto& physics = engine->get<PhysicsWorld>();
        // Aside of the lanes only as far as the farm reaches: the hedge stops a turn there.
        auto room = [&](float x, float way) {
            const auto hit = physics.raycastScenery({x, 1.0f, (first + last) / 2.0f}, {way, 0, 0}, aside);
            return hit ? hit->distance : aside;
        };
        for (float x = west - room(west, -1.0f); x <= east + room(east, 1.0f); x += 1.0f) {
            for (float y : {0.5f, 1.5f}) {
                if (auto hit = physics.raycastScenery({x, y, first}, {0, 0, -1}, h.nearDepth))
                    h.nearDepth = hit->distance;
                if (auto hit = physics.raycastScenery({x, y, last}, {0, 0, 1}, h.farDepth)) h.farDepth = hit->distance;
            }
        }
        return h;
    }
};

TEST_F(HeadlandTest, EveryFieldLeavesBeyondEachLaneEndAHeadlandAsDeepAsTheWidestTurnOfItsVehiclesAndFiveMetres) {
    // The widest turn with each machine (the combine's under ""), measured on its first level.
    std::map<std::string, float> widest;
    for (const LevelEntry& level : levelTable()) {
        if ((level.task != "field" && level.task != "harvest") || widest.count(level.machine)) continue;
        const std::vector<int> slots = level.machine.empty() ? std::vector<int>{1} : std::vector<int>{1, 2, 3};
        for (int slot : slots) {
            const float d = turningDiameter({level.level, slot, "a vehicle"});
            widest[level.machine] = std::max(widest[level.machine], d);
            std::printf("full-lock circle: %s with %s: %.1f m\n",
                        level.machine.empty() ? "the combine" : ("tractor " + std::to_string(slot)).c_str(),
                        level.machine.empty() ? "no implement" : level.machine.c_str(), d);
        }
    }
    for (const LevelEntry& level : levelTable()) {
        if (level.task != "field" && level.task != "harvest") continue;
        SCOPED_TRACE("level " + std::to_string(level.level));
        store->setInt("Level", level.level);
        store->setInt("Vehicle", 1);
        load("Level" + std::to_string(level.level));
        frames(2);
        const float needed = widest.at(level.machine) + 5.0f;
        const Headland h = headland(widest.at(level.machine) / 2.0f);
        std::printf("level %d: headlands %.1f before and %.1f beyond the lanes, %.1f needed\n", level.level,
                    h.nearDepth, h.farDepth, needed);
        EXPECT_GE(h.nearDepth, needed) << "before the lanes";
        EXPECT_GE(h.farDepth, needed) << "beyond the lanes";
    }
}

}  // namespace
}  // namespace furrow::test
