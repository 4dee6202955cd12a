#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "app/Autopilot.h"
#include "engine/core/Euler.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/play/HudCameraScript.h"
#include "game/tasks/TruckJoint.h"
#include "tests/game/GameFixture.h"
#include "tests/game/play/FarmRig.h"

namespace furrow::test {
namespace {

// The trolley levels through the real scenes, physics and store: the autopilot backs each tractor
// onto the trolley, which couples and then rolls behind on its own wheels along the bending road,
// through the gate and the arches, to the silo's loading bay or the market.
struct TowCase {
    int level;
    int vehicle;
    bool sells;  // at the market, else at the silo
};

void PrintTo(const TowCase& c, std::ostream* os) { *os << "level " << c.level << ", tractor " << c.vehicle; }

// What the drive showed of the trolley.
struct Tow {
    bool coupled = false;
    float widestGap = 0.0f;      // between the trolley's eye and the tractor's towing point, metres
    float sharpestAngle = 0.0f;  // between the trolley's heading and the tractor's, degrees
    float lowestUp = 1.0f;       // the trolley's up axis, vertically: 1 upright
    float travelled = 0.0f;      // by the trolley once coupled, metres
    float steepestTip = 0.0f;    // of the trolley's tipping body, degrees
    float fullestLoad = 0.0f;    // the height scale of the trolley's load
};

class TowedTrolleyTest : public GameFixture, public ::testing::WithParamInterface<TowCase> {
protected:
    TowedTrolleyTest() : GameFixture(true) {}
};

float headingDegrees(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

// The turn between the trolley's heading and the tractor's, in degrees.
float articulation(const Transform& tractor, const Transform& trolley) {
    const float angle = std::fabs(headingDegrees(trolley.forward()) - headingDegrees(tractor.forward()));
    return std::min(angle, 360.0f - angle);
}

TEST_P(TowedTrolleyTest, TheTrolleyCouplesAndFollowsTheTractorToTheEndOfTheRoad) {
    const TowCase c = GetParam();
    const std::string scene = "Level" + std::to_string(c.level);
    store->setInt("Level", c.level);
    store->setInt("Vehicle", c.vehicle);
    load(scene);
    frames(2);
    const Transform& tractor = path("Farm/Tractor" + std::to_string(c.vehicle)).transform();
    const Transform& trolley = path("Farm/Trolley").transform();
    const TruckJoint& coupling = component<TruckJoint>("Farm/Trolley");
    const glm::vec3 towingPoint = coupling.jointPosition;
    EXPECT_FALSE(path("Farm/Tractor" + std::to_string(c.vehicle) + "/WorkLights/TowLight").activeInHierarchy());

    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    Tow tow;
    glm::vec3 last = trolley.position();
    int framesLeft = static_cast<int>(component<HudCameraScript>("HudCamera").totalTime * 60.0f);
    while (current() == scene && framesLeft-- > 0) {
        autopilot.drive();
        frames(1);
        if (current() != scene) break;
        const auto* joint = path("Farm/Trolley").getComponent<CharacterJoint>();
        if (!joint || !joint->formed()) continue;
        tow.coupled = true;
        tow.widestGap = std::max(tow.widestGap, glm::distance(trolley.position(), tractor.transformPoint(towingPoint)));
        tow.sharpestAngle = std::max(tow.sharpestAngle, articulation(tractor, trolley));
        tow.lowestUp = std::min(tow.lowestUp, trolley.up().y);
        tow.travelled += glm::distance(trolley.position(), last);
        tow.steepestTip = std::max(
            tow.steepestTip, std::fabs(deltaAngle(0.0f, path("Farm/Trolley/Lift").transform().localEulerAngles().x)));
        tow.fullestLoad = std::max(tow.fullestLoad, path("Farm/Trolley/Load").transform().localScale().y);
        last = trolley.position();
    }
    ASSERT_EQ(current(), "Game Over") << "NextTarget " << store->getInt("NextTarget");
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_TRUE(tow.coupled);
    EXPECT_TRUE(engine->log().seen("Joint"));
    EXPECT_LT(tow.widestGap, 0.15f) << "the joint holds";
    EXPECT_GT(tow.travelled, 80.0f) << "the trolley came along";
    EXPECT_GT(tow.lowestUp, std::cos(glm::radians(12.0f))) << "the trolley stays on its wheels";
    EXPECT_LT(tow.sharpestAngle, 60.0f) << "no jack-knife";
    if (c.sells) {
        EXPECT_GT(tow.steepestTip, 20.0f) << "the body tips at the market";
    } else {
        EXPECT_GT(tow.fullestLoad, 0.9f) << "the load fills at the silo";
    }
}

// Driven by hand on level 7: a full-lock circle forwards keeps the trolley in the tractor's track,
// and backing with full lock folds it only as far as its drawbar swings.
TEST_F(TowedTrolleyTest, AtFullLockTheTrolleyFollowsForwardsAndFoldsNoFurtherThanItsDrawbarBackwards) {
    store->setInt("Level", 7);
    store->setInt("Vehicle", 1);
    load("Level7");
    seconds(1.0f);
    input().holdAxis("Vertical", -0.4f);
    while (!path("Farm/Trolley").getComponent<CharacterJoint>()) frames(1);
    const Transform& tractor = path("Farm/Tractor1").transform();
    const Transform& trolley = path("Farm/Trolley").transform();
    const glm::vec3 towingPoint = component<TruckJoint>("Farm/Trolley").jointPosition;
    float widestGap = 0.0f, forwards = 0.0f, backwards = 0.0f;
    auto hold = [&](float throttle, float steer, float s, float& sharpest) {
        input().holdAxis("Vertical", throttle);
        input().holdAxis("Horizontal", steer);
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            frames(1);
            sharpest = std::max(sharpest, articulation(tractor, trolley));
            widestGap = std::max(widestGap, glm::distance(trolley.position(), tractor.transformPoint(towingPoint)));
            ASSERT_GT(trolley.up().y, std::cos(glm::radians(12.0f)));
        }
    };
    hold(1.0f, 1.0f, 12.0f, forwards);
    hold(-0.6f, -1.0f, 6.0f, backwards);
    EXPECT_LT(forwards, 60.0f);
    EXPECT_GT(backwards, forwards) << "backing folds the trolley";
    EXPECT_LT(backwards, TruckJoint::kDrawbarSwing.x + 5.0f);
    EXPECT_LT(widestGap, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Levels, TowedTrolleyTest,
                         ::testing::Values(TowCase{7, 1, true}, TowCase{7, 2, true}, TowCase{7, 3, true},
                                           TowCase{10, 1, false}, TowCase{10, 2, false}, TowCase{10, 3, false},
                                           TowCase{14, 1, true}, TowCase{14, 2, true}, TowCase{14, 3, true},
                                           TowCase{17, 1, false}, TowCase{17, 2, false}, TowCase{17, 3, false},
                                           TowCase{21, 1, true}, TowCase{21, 2, true}, TowCase{21, 3, true}),
                         [](const ::testing::TestParamInfo<TowCase>& info) {
                             return "Level" + std::to_string(info.param.level) + "Tractor" +
                                    std::to_string(info.param.vehicle);
                         });

}  // namespace
}  // namespace furrow::test

namespace furrow::test {
namespace {

// Folded to its drawbar's stop, the trolley can turn no further. Backing on straight from there,
// the tractor used to swing round the trolley (45 to 130 degrees in 3 s), and where a wall stood
// in the way of that swing, at its nose or at the trolley's tail, it was pinned there. Now it backs
// out in line, pushing the trolley sideways: each tractor, folded either way, beside the hedge on
// the side it swung to.
class TrolleyAtItsStopTest : public FarmRig {};

TEST_F(TrolleyAtItsStopTest, FoldedToItsDrawbarsStopTheTrolleyLetsTheTractorBackOutStraight) {
    for (int slot : {1, 2, 3}) {
        for (float lock : {1.0f, -1.0f}) {
            SCOPED_TRACE("tractor " + std::to_string(slot) +
                         (lock > 0 ? ", folded backing right" : ", folded backing left"));
            start({7, slot, "tractor and trolley"});
            Transform& tractor = vehicle();
            ASSERT_NE(trolley(), nullptr);
            auto drive = [&](float throttle, float steer, float s) {
                input().holdAxis("Vertical", throttle);
                input().holdAxis("Horizontal", steer);
                seconds(s);
            };
            drive(1.0f, 0.0f, 2.0f);
            drive(-0.6f, lock, 6.0f);
            drive(0.0f, 0.0f, 2.0f);
            ASSERT_GT(articulation(tractor, *trolley()), TruckJoint::kDrawbarSwing.x - TruckJoint::kAtStopDegrees)
                << "at the stop";
            // Facing up the farm, its side 5 cm from the hedge's collider (1.4 m in from the edge)
            // on the side it swung to.
            place({lock * (42.0f - 1.4f - 1.25f - 0.05f), 120.0f}, 0.0f);
            const glm::vec3 from = tractor.position(), ahead = tractor.forward();
            const float heading = headingDegrees(ahead);
            drive(-1.0f, 0.0f, 3.0f);
            EXPECT_GT(-glm::dot(tractor.position() - from, ahead), 3.0f) << "backed out";
            EXPECT_LT(std::fabs(deltaAngle(heading, headingDegrees(tractor.forward()))), 30.0f) << "in line";
            input().holdAxis("Vertical", std::nullopt);
            input().holdAxis("Horizontal", std::nullopt);
        }
    }
}

}  // namespace
}  // namespace furrow::test
