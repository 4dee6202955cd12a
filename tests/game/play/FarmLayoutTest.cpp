#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Euler.h"
#include "engine/physics/RigidBody.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The farm of the real level scenes as a vehicle meets it: the hedge round it and the gate on
// the road.
class FarmLayoutTest : public GameFixture {
protected:
    FarmLayoutTest() : GameFixture(true) {}
    void start(int level, int vehicle) {
        store->setInt("Level", level);
        store->setInt("Vehicle", vehicle);
        load("Level" + std::to_string(level));
        seconds(1.0f);
    }
};

// Driven flat out at the hedge, each way, a tractor stops at it: the farm has an edge.
TEST_F(FarmLayoutTest, NoVehicleDrivesThroughTheHedgeRoundTheFarm) {
    struct Case {
        const char* way;
        const char* hedge;  // a segment of that side
        float heading;      // degrees, a positive turn taking +z towards +x
        int axis;           // the axis it drives along: 0 x, 2 z
        float from;         // how far from the hedge's line the tractor starts, facing it
    } cases[] = {
        {"east", "Edge/East 10", 90.0f, 0, 22.0f},
        {"west", "Edge/West 10", -90.0f, 0, 22.0f},
        {"north", "Edge/North 5", 0.0f, 2, 22.0f},
        {"south", "Edge/South 5", 180.0f, 2, 18.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        start(8, 3);
        const float edge = path(c.hedge).transform().position()[c.axis];
        const float side = c.heading == 90.0f || c.heading == 0.0f ? 1.0f : -1.0f;
        Transform& tractor = path("Farm/Tractor3").transform();
        glm::vec3 from(36.0f, 1.0f, 80.0f);  // clear of the yard, the trees and the fields
        from[c.axis] = edge - side * c.from;
        tractor.setPosition(from);
        tractor.setLocalEulerAngles({0, c.heading, 0});
        frames(2);
        input().holdAxis("Vertical", 1.0f);
        seconds(12.0f);
        input().holdAxis("Vertical", std::nullopt);
        const glm::vec3 at = tractor.position();
        EXPECT_LT(side * at[c.axis], side * edge) << "kept inside the hedge";
        EXPECT_GT(side * at[c.axis], side * edge - 6.0f) << "driven up to it";
        EXPECT_GT(tractor.up().y, 0.9f) << "stopped, not tipped over";
    }
}

// The combine, whose header is the widest thing on the farm, meets the gate open: the leaves have
// swung clear before the header reaches them and stay open until it is through.
TEST_F(FarmLayoutTest, TheGateIsOpenForTheCombineAllTheWayThrough) {
    start(5, 1);
    const Transform& combine = path("Farm/Harvester").transform();
    const Transform& leaf = path("Gate/Left").transform();
    input().holdAxis("Vertical", 1.0f);
    float leastOpen = 180.0f;
    for (int i = 0; i < 30 * 60 && combine.position().z < 32.0f; ++i) {
        frames(1);
        // The header reaches 3.8 in front of the combine's origin, its body 2.2 behind.
        if (combine.position().z > 25.0f - 3.8f && combine.position().z < 25.0f + 2.2f)
            leastOpen = std::min(leastOpen, std::fabs(deltaAngle(0.0f, leaf.localEulerAngles().y)));
    }
    ASSERT_GE(combine.position().z, 32.0f) << "the combine got through";
    EXPECT_GT(leastOpen, 80.0f);
    // Between the posts, where the open leaves lie, there is room for the header.
    const float header = path("Farm/Harvester/Body/Header").transform().localScale().x;
    for (const char* post : {"Gate/PostLeft", "Gate/PostRight"})
        EXPECT_GT(std::fabs(path(post).transform().position().x) - 0.2f, header / 2.0f + 0.3f) << post;
}

// The silo's tank and the market's barn are solid: a tractor driven at them stops at their walls
// instead of passing through.
TEST_F(FarmLayoutTest, NoVehicleDrivesThroughTheSiloOrTheBarn) {
    struct Case {
        int level;
        const char* object;
        float halfDepth;  // of the object, along the way the tractor meets it
    } cases[] = {{10, "Farm/Silo/Tank", 2.2f}, {7, "Market/Barn/Walls", 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        start(c.level, 3);
        const glm::vec3 centre = path(c.object).transform().position();
        Transform& tractor = path("Farm/Tractor3").transform();
        tractor.setPosition({centre.x, 1.0f, centre.z - c.halfDepth - 12.0f});
        tractor.setLocalEulerAngles({0, 0, 0});
        frames(2);
        input().holdAxis("Vertical", 1.0f);
        seconds(10.0f);
        input().holdAxis("Vertical", std::nullopt);
        const float front = centre.z - c.halfDepth - tractor.position().z;
        EXPECT_GT(front, 0.0f) << "kept outside";
        EXPECT_LT(front, 5.0f) << "driven up to it";
    }
}

// A tractor that cuts the corner of the bend past an arch, well outside its posts, has passed it:
// the route moves on and the pointer does not send it back to the arch.
TEST_F(FarmLayoutTest, PassingBesideAnArchCountsAsPassingIt) {
    start(10, 3);
    store->setInt("NextTarget", 2);
    frames(1);
    const Transform& arch = path("Route/Arch2").transform();
    ASSERT_TRUE(arch.gameObject().activeSelf());
    glm::vec3 across = arch.right(), along = arch.forward();
    across.y = along.y = 0.0f;
    Transform& tractor = path("Farm/Tractor3").transform();
    tractor.setPosition(arch.position() + glm::normalize(across) * 9.0f + glm::normalize(along) * 8.0f +
                        glm::vec3(0, 1, 0));
    tractor.setLocalEulerAngles({0, glm::degrees(std::atan2(-along.x, -along.z)), 0});
    frames(2);
    input().holdAxis("Vertical", 1.0f);
    seconds(5.0f);
    input().holdAxis("Vertical", std::nullopt);
    EXPECT_EQ(store->getInt("NextTarget"), 3);
}

// The silo's loading point fills its bay: a tractor that crosses the bay from the side, short of
// the stop under the spout, is met and held there.
TEST_F(FarmLayoutTest, ATractorCrossingTheBayShortOfTheStopIsHeldThere) {
    start(10, 3);
    store->setInt("NextTarget", 3);  // the arches passed
    frames(1);
    const Transform& bay = path("Farm/Silo/Bay").transform();
    Transform& tractor = path("Farm/Tractor3").transform();
    tractor.setPosition(bay.position() + glm::vec3(-10.0f, 1.0f, -1.2f));
    tractor.setLocalEulerAngles({0, 90, 0});
    frames(2);
    input().holdAxis("Vertical", 1.0f);
    seconds(6.0f);
    EXPECT_EQ(store->getInt("NextTarget"), 4) << "the loading point met";
    EXPECT_TRUE(path("Farm/Tractor3").getComponent<RigidBody>()->isKinematic) << "held";
    EXPECT_NEAR(tractor.position().x, bay.position().x, 2.5f) << "held between the bay's lines";
}

// The road is what a player follows: on the towing levels it runs on, in line, up to the silo's
// bay, where its lines start, or onto the market's pad. Where it stopped short on the grass, a
// player steered at the silo by eye and came at the bay from its side, and circled it.
TEST_F(FarmLayoutTest, TheRoadRunsOnInLineIntoTheBayOrOntoThePad) {
    struct Case {
        int level;
        const char* entry;  // what the road leads into: its near end is where the road must reach
    } cases[] = {{7, "Market/Pad"},
                 {10, "Farm/Silo/Bay/Markings/LineL"},
                 {14, "Market/Pad"},
                 {17, "Farm/Silo/Bay/Markings/LineL"},
                 {21, "Market/Pad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start(c.level, 3);
        const Transform& road = path("Road").transform();
        const Transform& leg = *road.child(road.childCount() - 1);
        const glm::vec3 end = leg.position() + leg.forward() * (leg.localScale().z / 2.0f);
        const Transform& entry = path(c.entry).transform();
        const bool bay = std::string(c.entry).find("Bay") != std::string::npos;
        const Transform& goal = bay ? path("Farm/Silo/Bay").transform() : entry;
        const float mouth = entry.position().z - entry.localScale().z / 2.0f;
        EXPECT_GT(end.z, mouth - 0.3f) << "no grass between the road and the " << (bay ? "bay" : "pad");
        // On the bay the road would hide its lines; on the pad it reaches only a little way.
        EXPECT_LT(end.z, mouth + (bay ? 0.1f : 1.0f));
        EXPECT_NEAR(end.x, goal.position().x, 0.3f) << "in line with it";
        EXPECT_GT(glm::dot(leg.forward(), goal.forward()), std::cos(glm::radians(3.0f))) << "square to it";
    }
}

}  // namespace
}  // namespace furrow::test
