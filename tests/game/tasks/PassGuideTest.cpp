#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "app/Autopilot.h"
#include "engine/core/Euler.h"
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
            if (aside(k, vehicle().position()) <= 0.5f * lane(k).lossyScale().x &&
                std::abs(along(k, vehicle().position())) <= halfLength(k))
                return k;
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
    ASSERT_TRUE(until(
        [&] {
            const int k = laneOfVehicle();
            return drive.controlBtnPressed == 1 && k >= 0 && along(k, vehicle().position()) > -halfLength(k) + 6.0f;
        },
        90.0f, &autopilot));
    const int first = laneOfVehicle();
    EXPECT_EQ(guide().markedLane(), first) << "the lane being worked";
    seconds(PassGuide::kFadeSeconds + 0.1f);
    EXPECT_EQ(guide().strength(), 0.0f) << "faded while driving along it";
    EXPECT_FALSE(lineShown());

    // Straight on to the lane's end.
    autopilot.setEnabled(false);
    input().holdAxis("Horizontal", 0.0f);
    input().holdAxis("Vertical", 1.0f);
    ASSERT_TRUE(until(
        [&] { return along(first, vehicle().position()) >= halfLength(first) - PassGuide::kNearEnd + 1.0f; }, 30.0f));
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
    EXPECT_NEAR(farthest, halfLength(first) + PassGuide::kRunOut + 0.5f * apart, guide().width)
        << "half a circle as wide as the lanes are apart";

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
    ASSERT_TRUE(until(
        [&] {
            now = laneOfVehicle();
            return now >= 0 && now != first && along(now, vehicle().position()) < halfLength(now) - 4.0f;
        },
        40.0f, &autopilot));
    for (int i = 0; i < static_cast<int>((PassGuide::kFadeSeconds + 0.1f) * 60.0f); ++i) {
        autopilot.drive();
        frames(1);
    }
    EXPECT_EQ(guide().markedLane(), now);
    EXPECT_EQ(guide().strength(), 0.0f);
}

// A tractor with an implement on level 2's two lanes, and the combine on level 5's three.
INSTANTIATE_TEST_SUITE_P(Fields, PassGuideTest, ::testing::Values(2, 5), [](const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
});

// A driver at the keys alone: W held or let go, and A or D held for a wide error or tapped now
// and then for a small one, steering for a point by the way the vehicle goes (a sliding
// tractor's nose does not show it), less the turn it is already making, since the keys take a
// moment to bring the wheels round and back.
class KeyDriver {
public:
    KeyDriver(Input& input, const Transform& vehicle)
        : input_(input), v_(vehicle), lastAt_(vehicle.position()), lastHeading_(yaw()) {}
    ~KeyDriver() {
        hold("");
        throttle(false);
    }
    void throttle(bool on) {
        if (on == throttle_) return;
        if (on) input_.pressKey("w");
        else input_.releaseKey("w");
        throttle_ = on;
    }
    // Going faster than a walk, by the last frame's way.
    bool fast() const { return glm::distance(v_.position(), lastAt_) * 60.0f > 2.0f; }
    void steerFor(const glm::vec3& point, float damping = 0.5f, float holdBeyond = 20.0f) {
        glm::vec3 going = v_.position() - lastAt_;
        going.y = 0.0f;
        lastAt_ = v_.position();
        const glm::vec3 ahead = glm::length(going) > 1e-3f ? glm::normalize(going) : v_.forward();
        const glm::vec3 to = point - v_.position();
        const float angle = glm::degrees(
            std::atan2(glm::dot(to, glm::vec3(ahead.z, 0.0f, -ahead.x)), glm::dot(to, ahead)));
        const float turning = deltaAngle(lastHeading_, yaw()) * 60.0f;
        lastHeading_ = yaw();
        const float want = angle - damping * turning;
        const std::string key = want > 0.0f ? "d" : "a";
        ++sinceTap_;
        if (std::abs(want) > holdBeyond) {
            hold(key);
        } else if (std::abs(want) > 3.0f && sinceTap_ > 20 && held_.empty()) {
            hold(key);  // a tap: let go the next frame
            sinceTap_ = 0;
        } else {
            hold("");
        }
    }

private:
    float yaw() const { return v_.eulerAngles().y; }
    void hold(const std::string& key) {
        if (key == held_) return;
        if (!held_.empty()) input_.releaseKey(held_);
        if (!key.empty()) input_.pressKey(key);
        held_ = key;
    }
    Input& input_;
    const Transform& v_;
    glm::vec3 lastAt_;
    float lastHeading_;
    bool throttle_ = false;
    std::string held_;
    int sinceTap_ = 0;
};

// The turn the guide draws can be driven. Each vehicle comes down the first lane of a real field
// at its working speed and, from where the guide shows the turn, follows the drawn half circle
// by the keys, for a point 6 m on along it and then along the next lane's line, easing off W
// while it runs wide of the line or holding W all the way round, as a player with one pointer
// on the pedal does: either way it comes onto the next lane, within the half of its strip
// either side of the middle (held, the fastest tractor had slid 11 m wide before the engine
// held a vehicle at full lock to a turning pace).
class TurnGuideTest : public GameFixture {
protected:
    TurnGuideTest() : GameFixture(true) {}
    struct Case {
        int level, vehicle;
        const char* name;
    };
    const Transform& vehicle() { return component<HudCameraScript>("HudCamera").Vehicle->transform(); }
    const Transform& lane(int k) { return *path("Field/Soil").transform().children().at(static_cast<size_t>(k)); }
    const PassGuide& guide() { return component<PassGuide>("PassGuide"); }
    int laneOfVehicle() {
        for (int k = 0; k < static_cast<int>(path("Field/Soil").transform().children().size()); ++k) {
            const glm::vec3 to = vehicle().position() - lane(k).position();
            if (std::abs(glm::dot(to, lane(k).right())) <= 0.5f * lane(k).lossyScale().x &&
                std::abs(glm::dot(to, lane(k).forward())) <= 0.5f * lane(k).lossyScale().z)
                return k;
        }
        return -1;
    }
    // The level loaded with the vehicle, and the autopilot's work on until it drives along a lane
    // with the machine on and the guide faded on it: that lane.
    int atWork(const Case& c) {
        store->setInt("Level", c.level);
        store->setInt("Vehicle", c.vehicle);
        load("Level" + std::to_string(c.level));
        frames(2);
        Autopilot autopilot(*engine, input());
        autopilot.setEnabled(true);
        const DriveScript& drive = *component<HudCameraScript>("HudCamera").driveScript;
        for (int i = 0; i < 90 * 60; ++i) {
            const int on = laneOfVehicle();
            if (drive.controlBtnPressed == 1 && on >= 0 && guide().markedLane() == on && guide().strength() == 0.0f)
                break;
            autopilot.drive();
            frames(1);
        }
        autopilot.setEnabled(false);
        return laneOfVehicle();
    }
    // How far from the next lane's middle the vehicle runs 6 m into it after following the turn.
    float offTheNextLane(const Case& c, bool easeOff = true) {
        const int first = atWork(c);
        EXPECT_GE(first, 0) << "at work on a lane";
        if (first < 0) return 1e9f;
        KeyDriver driver(input(), vehicle());
        driver.throttle(true);
        // Straight on down the lane, along its line, until the guide shows the turn.
        const Transform& from = lane(first);
        const glm::vec3 axis = from.forward() * (glm::dot(vehicle().forward(), from.forward()) > 0.0f ? 1.0f : -1.0f);
        for (int i = 0; i < 30 * 60 && guide().turn().empty(); ++i) {
            const glm::vec3 ahead = vehicle().position() + axis * 10.0f;
            driver.steerFor(ahead - from.right() * glm::dot(ahead - from.position(), from.right()));
            frames(1);
        }
        const std::vector<glm::vec3> line = guide().turn();
        EXPECT_FALSE(line.empty()) << "the turn shown";
        return line.empty() ? 1e9f : roundTheTurn(driver, line, lane(guide().markedLane()), -axis, easeOff);
    }
    float roundTheTurn(KeyDriver& driver, const std::vector<glm::vec3>& line, const Transform& next,
                       const glm::vec3& back, bool easeOff) {
        const glm::vec3 middle = 0.5f * (line.front() + line.back());
        const float radius = 0.5f * glm::distance(line.front(), line.back());
        size_t nearest = 0;
        for (int i = 0; i < 30 * 60; ++i) {
            const glm::vec3 at = vehicle().position();
            while (nearest + 1 < line.size() && glm::distance(line[nearest + 1], at) < glm::distance(line[nearest], at))
                ++nearest;
            if (nearest + 1 == line.size() && glm::dot(at - line.back(), back) > 6.0f + PassGuide::kRunOut)
                return std::abs(glm::dot(at - next.position(), next.right()));
            // Wide of the half circle out in the headland, going faster than a walk: ease off.
            const bool wide = glm::dot(at - middle, back) < 0.0f && glm::distance(at, middle) > radius + 0.5f;
            driver.throttle(!(easeOff && wide && driver.fast()));
            // The point 6 m on along the line, and past its end on down the next lane.
            float left = 6.0f;
            size_t k = nearest;
            while (k + 1 < line.size() && left > glm::distance(line[k], line[k + 1]))
                left -= glm::distance(line[k], line[k + 1]), ++k;
            if (k + 1 < line.size()) {
                driver.steerFor(line[k] + glm::normalize(line[k + 1] - line[k]) * left, 0.0f, 2.0f);
            } else {
                driver.steerFor(next.position() + next.forward() * glm::dot(at - next.position(), next.forward()) +
                                back * 6.0f);
            }
            frames(1);
        }
        return 1e9f;
    }
};

TEST_F(TurnGuideTest, EachVehicleFollowingTheDrawnTurnByTheKeysComesOntoTheNextLane) {
    const Case cases[] = {{2, 1, "tractor 1, seed drill"},   {2, 2, "tractor 2, seed drill"},
                          {2, 3, "tractor 3, seed drill"},   {3, 3, "tractor 3, sprayer"},
                          {6, 2, "tractor 2, water tanker"}, {5, 1, "the combine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float off = offTheNextLane(c);
        std::printf("%s: %.1f m off the next lane's middle after the drawn turn\n", c.name, off);
        EXPECT_LT(off, 0.5f * lane(0).lossyScale().x - 0.5f);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float held = offTheNextLane(c, false);
        std::printf("%s, W held: %.1f m off\n", c.name, held);
        EXPECT_LT(held, 0.5f * lane(0).lossyScale().x - 0.5f);
    }
}

}  // namespace
}  // namespace furrow::test
