#include <set>

#include <glm/gtc/quaternion.hpp>

#include "game/tasks/rotate_me.h"
#include "tests/TestSupport.h"
#include "tests/game/tasks/FarmFixture.h"

namespace furrow::test {
namespace {

glm::quat yawed(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// An implement of the given kind standing at `at`, turned by `yaw`: children 0 to 8 each with a
// rolling part that is off, and child 9 its hitch trigger at `hitch` in the implement's space.
std::string implement(const std::string& kind, glm::vec3 at, float yaw, glm::vec3 hitch) {
    std::string children;
    for (int i = 0; i <= 8; ++i)
        children += R"({"name": "C)" + std::to_string(i) +
                    R"(", "components": [{"type": "rotate_me", "enabled": false}]},)";
    return R"({"name": ")" + kind + R"(", "position": )" + vec(at) + R"(, "rotation": [0, )" + std::to_string(yaw) +
           R"(, 0], "children": [)" + children + R"({"name": "Hitch", "position": )" + vec(hitch) +
           R"(, "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.6, 0.6, 0.6], "layer": "Hitch"},
                              {"type": "MakeAJoint"}]}]})";
}

class HitchingTest : public FarmFixture {
protected:
    std::set<int> rolling(const std::string& implementPath) {
        std::set<int> on;
        for (int i = 0; i <= 8; ++i)
            if (component<rotate_me>(implementPath + "/C" + std::to_string(i)).enabled()) on.insert(i);
        return on;
    }
};

TEST_F(HitchingTest, TheImplementIsCentredBehindTheTractorAndTurnedLikeTheHitchPoint) {
    // The tractor turned by 30 degrees, its hitch point by 10 more; the tanker stands 0.4 to the
    // side of the tractor's axis, 0.3 low and 3 behind, with its hitch trigger on the hitch point.
    const glm::vec3 tractorAt{0, 1, 0};
    const glm::vec3 tankerAt = tractorAt + yawed(30) * glm::vec3(0.4f, -0.3f, -3.0f);
    level("Hitch", tractor("", tractorAt, 30.0f, 10.0f),
          implement("water_tanker", tankerAt, 30.0f, {-0.4f, 0.3f, 1.0f}) + "," +
              implement("Cultivator", {50, 0, -3}, 0.0f, {0, 1, 1}));
    start("Hitch", 3);
    frames(1);
    Transform& tanker = path("Farm/Tractor/water_tanker").transform();
    EXPECT_EQ(path("Farm/Tractor").transform().child(13), &tanker);
    EXPECT_NEAR(tanker.localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(tanker.localPosition().y, -0.3f, 1e-4f);
    EXPECT_NEAR(tanker.localPosition().z, -3.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(tanker.rotation(), yawed(40))), 1.0f, 1e-6f);
    EXPECT_EQ(drive().Machine, "water_tanker");
    EXPECT_EQ(drive().machineActive, 1);
    EXPECT_EQ(store->getInt("NextTarget"), 1);
    EXPECT_FALSE(active("Farm/Tractor/Tractor Joint"));
    EXPECT_FALSE(active("Farm/Tractor/water_tanker/Hitch"));
    // A hitch point serves once: over another implement nothing more is hitched.
    driveTo({50, 1, 0});
    EXPECT_EQ(drive().Machine, "water_tanker");
    EXPECT_EQ(store->getInt("NextTarget"), 1);
    EXPECT_EQ(path("Cultivator").transform().parent(), nullptr);
    EXPECT_TRUE(active("Cultivator/Hitch"));
}

TEST_F(HitchingTest, EachKindOfImplementRollsItsOwnParts) {
    struct Case {
        const char* kind;
        std::set<int> rolling;
        bool standHidden;  // child 7
    } cases[] = {{"Cultivator", {}, false},  {"seeddril", {1, 2}, false}, {"water_tanker", {4, 5}, false},
                 {"Sprayer", {3, 4}, false}, {"Trolley", {0, 4}, true},   {"Plough", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        level(c.kind, tractor(), implement(c.kind, {0, 0.7f, -3}, 0.0f, {0, 0.3f, 1}));
        start(c.kind, 3);
        frames(1);
        const std::string hitched = std::string("Farm/Tractor/") + c.kind;
        EXPECT_EQ(rolling(hitched), c.rolling);
        EXPECT_EQ(active(hitched + "/C7"), !c.standHidden);
        EXPECT_EQ(drive().Machine, c.kind);
        EXPECT_EQ(drive().machineActive, 1);
    }
}

// The steps find the implement at its place after the vehicle's own children: a vehicle with
// one more of its own would leave it where no step looks.
TEST_F(HitchingTest, AnImplementThatDoesNotBecomeChild13IsABrokenContract) {
    if (!kContracts) GTEST_SKIP() << "a release build leaves contracts out";
    std::string longer = tractor();
    const std::string cab = R"({"name": "Cab"})";
    longer.replace(longer.find(cab), cab.size(), cab + R"(, {"name": "Ladder"})");
    level("Hitch", longer, implement("water_tanker", {0, 0.7f, -3}, 0.0f, {0, 0.3f, 1}));
    EXPECT_DEATH(
        {
            start("Hitch", 3);
            frames(1);
        },
        "broken contract: water_tanker hitched to Farm/Tractor is its child 14, not 13 after its own");
}

}  // namespace
}  // namespace furrow::test
