#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "app/Autopilot.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/state/GuideLines.h"
#include "game/tasks/PassGuide.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The guide to the next pass through a real field level: nothing before the field; at the field
// a line down the lane the pointer leads to, which fades while the vehicle drives along it; near
// the lane's end the next lane and the arc of the turn onto it; hidden with the setting off.
class PassGuideTest : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    PassGuideTest() : GameFixture(true) {}
    void SetUp() override {
        store->setInt("Level", GetParam());
        store->setInt("Vehicle", 1);
        load("Level" + std::to_string(GetParam()));
        frames(2);
    }
    const PassGuide& guide() { return component<PassGuide>("PassGuide"); }
    const Transform& vehicle() { return component<HudCameraScript>("HudCamera").Vehicle->transform(); }
    const Transform& lane(int k) { return *path("Field/Soil").transform().children().at(static_cast<size_t>(k)); }
    float along(int k, const glm::vec3& at) { return glm::dot(at - lane(k).position(), lane(k).forward()); }
    float aside(int k, const glm::vec3& at) { return std::abs(glm::dot(at - lane(k).position(), lane(k).right())); }
    float halfLength(int k) { return 0.5f * lane(k).lossyScale().z; }
    // The lane the vehicle is on, -1 for none.
    int laneOfVehicle() {
        for (int k = 0; k < static_cast<int>(path("Field/Soil").transform().children().size()); ++k)
            if (aside(k, vehicle().position()) <= 0.5f * lane(k).lossyScale().x && std::abs(along(k, vehicle().position())) <= halfLength(k)) return k;
        return -1;
    }
    bool lineShown() { return path("PassGuide/Line").activeInHierarchy(); }
    const Mesh& line() { return *component<MeshFilter>("PassGuide/Line").current(); }
    template <class F>
    bool until(F done, float seconds, Autopilot* autopilot = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) {
            if (autopilot) autopilot->drive();
            frames(1);
        }
        return done();
    }
};

TEST_P(PassGuideTest, MarksTheNextPassFadesOnItAndShowsTheTurnNearALanesEnd) {
    EXPECT_EQ(guide().markedLane(), -1) << "nothing before the field";
    EXPECT_FALSE(lineShown());
    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    const DriveScript& drive = *component<HudCameraScript>("HudCamera").driveScript;
    // On a lane with the machine on, well short of its end.
    ASSERT_TRUE(until([&] {
        const int k = laneOfVehicle();
        return drive.controlBtnPressed == 1 && k >= 0 && along(k, vehicle().position()) > -halfLength(k) + 6.0f;
    }, 90.0f, &autopilot));
    const int first = laneOfVehicle();
    EXPECT_EQ(guide().markedLane(), first) << "the lane being worked";
    seconds(PassGuide::kFadeSeconds + 0.1f);
    EXPECT_EQ(guide().strength(), 0.0f) << "faded while driving along it";
    EXPECT_FALSE(lineShown());

    // Straight on to the lane's end.
    autopilot.setEnabled(false);
    input().holdAxis("Horizontal", 0.0f);
    input().holdAxis("Vertical", 1.0f);
    ASSERT_TRUE(until([&] { return along(first, vehicle().position()) >= halfLength(first) - PassGuide::kNearEnd + 1.0f; }, 30.0f));
    frames(1);
    const int next = guide().markedLane();
    EXPECT_NE(next, first);
    EXPECT_GE(next, 0) << "the next pass, near the end";
    EXPECT_EQ(guide().turnFrom(), first) << "and the turn onto it";
    input().holdAxis("Vertical", 0.0f);
    input().pressKey("space");
    seconds(PassGuide::kFadeSeconds + 0.1f);
    input().releaseKey("space");
    EXPECT_EQ(guide().strength(), 1.0f);
    EXPECT_TRUE(lineShown());
    // The paint: down the next lane's middle, and the arc out beyond the lane ends between them.
    float farthest = -1e9f, nearEnd = 1e9f, farEnd = -1e9f;
    for (const glm::vec3& v : line().vertices()) {
        farthest = std::max(farthest, along(first, v));
        if (aside(next, v) > guide().width) continue;
        nearEnd = std::min(nearEnd, along(next, v));
        farEnd = std::max(farEnd, along(next, v));
    }
    EXPECT_LT(nearEnd, -halfLength(next) + guide().width) << "a line down the whole of the next lane";
    EXPECT_GT(farEnd, halfLength(next));
    const float apart = aside(first, lane(next).position());
    EXPECT_NEAR(farthest, halfLength(first) + PassGuide::kRunOut + 0.5f * apart, guide().width) << "half a circle as wide as the lanes are apart";

    // The setting off hides it at once; on again, it is back.
    GuideLines::show(*store, false);
    frames(1);
    EXPECT_EQ(guide().strength(), 0.0f);
    EXPECT_FALSE(lineShown());
    GuideLines::show(*store, true);
    seconds(PassGuide::kFadeSeconds + 0.1f);
    EXPECT_EQ(guide().strength(), 1.0f);
    EXPECT_TRUE(lineShown());

    // Round onto another lane: once the vehicle drives down it, the guide marks it and fades.
    input().holdAxis("Vertical", std::nullopt);
    input().holdAxis("Horizontal", std::nullopt);
    autopilot.setEnabled(true);
    int now = -1;
    ASSERT_TRUE(until([&] {
        now = laneOfVehicle();
        return now >= 0 && now != first && along(now, vehicle().position()) < halfLength(now) - 4.0f;
    }, 40.0f, &autopilot));
    for (int i = 0; i < static_cast<int>((PassGuide::kFadeSeconds + 0.1f) * 60.0f); ++i) {
        autopilot.drive();
        frames(1);
    }
    EXPECT_EQ(guide().markedLane(), now);
    EXPECT_EQ(guide().strength(), 0.0f);
}

// A tractor with an implement on level 2's two lanes, and the combine on level 5's three.
INSTANTIATE_TEST_SUITE_P(Fields, PassGuideTest, ::testing::Values(2, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace furrow::test
