/*
 * Checks when a trailing wheel of the tractor samples its ground contact, when it lays a mark and
 * what each quad looks like. A wheel whose slip reaches skidAt stores the two edges of its contact
 * in lastPosiotn; with skidding at 1 it also lays a quad from the previous edges to the new ones.
 * Since a quad starts at the stored edges, the tests read or overwrite lastPosiotn to know its
 * first two vertices in advance. The last test sets the flag through the tractor's PerformAction
 * and LeaveAction instead of by hand.
 */
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MarkStrip.h"
#include "engine/render/Mesh.h"
#include "game/driving/DriveScript.h"
#include "game/driving/SkidSound.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The first tractor of the driving range, whose trailing wheels (children 0 and 1) carry the marks.
class SkidSoundTest : public GameFixture {
protected:
    SkidSoundTest() : GameFixture(true) {}
    void SetUp() override {
        load("DrivingRange");
        seconds(1.0f);
    }
    SkidSound& left() { return component<SkidSound>("Farm/Tractor1/MarkWheelL"); }
    // mark is the index of the newest quad, so call this only after one has been laid.
    Mesh lastMark() { return left().marks->meshOf(static_cast<size_t>(left().mark)); }
    void drive(float throttle) { input().holdAxis("Vertical", throttle); }
};

TEST_F(SkidSoundTest, AStandingWheelSamplesNothingEvenWithMarkingOn) {
    left().skidding = 1;
    seconds(3.0f);  // at rest the slip is exactly 0
    EXPECT_FLOAT_EQ(left().currentFirctionValue, 0.0f);
    EXPECT_EQ(marks(), 0);
    EXPECT_FALSE(engine->log().seen("Skidding is called"));
}

TEST_F(SkidSoundTest, MovingWithMarkingOffOnlySamplesThenEachFrameOfMarkingLaysOneJoinedQuad) {
    drive(1.0f);
    seconds(2.0f);
    EXPECT_GE(left().currentFirctionValue, left().skidAt);
    EXPECT_TRUE(engine->log().seen("Skidding is called"));
    EXPECT_EQ(marks(), 0);
    // A copy, taken before marking starts, because the next sample overwrites lastPosiotn.
    const std::array<glm::vec3, 2> sampled = left().lastPosiotn;
    EXPECT_NE(sampled[0], glm::vec3(0.0f));

    left().skidding = 1;
    frames(1);
    ASSERT_EQ(marks(), 2 - 1);  // only the left wheel is marking
    // The first quad starts at the last sampled edge: no gap.
    EXPECT_EQ(lastMark().vertices()[0], sampled[1]);
    // The order is crossed: vertex 0 takes the right edge (index 1) and vertex 1 the left (index
    // 0), while the new edge goes to vertex 2 on the left and 3 on the right.
    EXPECT_EQ(lastMark().vertices()[1], sampled[0]);
    frames(9);
    EXPECT_EQ(marks(), 10);
    // Every quad joins the one before it edge to edge.
    const glm::vec3 edgeLeft = lastMark().vertices()[2], edgeRight = lastMark().vertices()[3];
    frames(1);
    EXPECT_EQ(marks(), 11);
    // For the same reason the old quad's vertex 2 returns as vertex 1 and its vertex 3 as vertex
    // 0.
    EXPECT_EQ(lastMark().vertices()[1], edgeLeft);
    EXPECT_EQ(lastMark().vertices()[0], edgeRight);
    left().skidding = 0;
    // The throttle is still held, so it is the flag and not a lack of slip that stops the marks.
    frames(10);
    EXPECT_EQ(marks(), 11);
}

TEST_F(SkidSoundTest, AQuadIsAStripAcrossTheWheelLiftedJustAboveTheContact) {
    drive(1.0f);
    seconds(2.0f);
    SkidSound& s = left();
    s.skidding = 1;
    s.markWidth = 0.15f;
    // Made-up edges, to show that the quad starts from this field and not from the wheel's present
    // contact.
    s.lastPosiotn = {glm::vec3(1, 0, 0), glm::vec3(2, 0, 0)};
    // Called directly, with no frame run before the contact is read below, so both see the same
    // physics state.
    s.SkidMesh();
    WheelHit hit;
    ASSERT_TRUE(component<WheelCollider>("Farm/Tractor1/MarkWheelL").getGroundHit(hit));
    const glm::quat r = path("Farm/Tractor1/MarkWheelL").transform().rotation();
    const Mesh m = s.marks->meshOf(static_cast<size_t>(s.mark));
    ASSERT_EQ(m.vertices().size(), 4u);
    EXPECT_EQ(m.vertices()[0], glm::vec3(2, 0, 0));
    EXPECT_EQ(m.vertices()[1], glm::vec3(1, 0, 0));
    // The offsets are in the wheel's own axes. markWidth reaches to each side of the contact, so
    // 0.15 gives a strip 0.3 wide; the 0.01 lifts it off the ground.
    const glm::vec3 wantLeft = hit.point + r * glm::vec3(-0.15f, 0.01f, 0.0f);
    const glm::vec3 wantRight = hit.point + r * glm::vec3(0.15f, 0.01f, 0.0f);
    EXPECT_LT(glm::distance(m.vertices()[2], wantLeft), 1e-5f);
    EXPECT_LT(glm::distance(m.vertices()[3], wantRight), 1e-5f);
    EXPECT_NEAR(glm::distance(m.vertices()[2], m.vertices()[3]), 0.3f, 1e-5f);
    // Two triangles sharing the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ(m.triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(m.uv(), (std::vector<glm::vec2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(m.normals().size(), 4u);
    EXPECT_EQ(s.marks->gameObject().name(), "Mark is here");
    EXPECT_EQ(s.marks->material, s.skidMaterial);
    // The vertices are world positions, so the strip's object has to stay at the origin or every
    // mark would be shifted.
    EXPECT_EQ(s.marks->transform().position(), glm::vec3(0.0f));
    // The new edge is stored back, which is what makes the next quad join this one.
    EXPECT_EQ(s.lastPosiotn[0], m.vertices()[2]);
}

// Marks are kept as quads in one strip a wheel, not as an object each: ten minutes of marking
// add one object, and every quad is still there to read back.
TEST_F(SkidSoundTest, TenMinutesOfMarksAddOneObjectAndKeepEveryQuad) {
    drive(1.0f);
    seconds(2.0f);
    SkidSound& s = left();
    // Counted before the first mark, because the strip's own object appears with it.
    const size_t objects = engine->world().objectCount();
    s.skidding = 1;
    std::vector<std::array<glm::vec3, 2>> edges;
    // Ten minutes at 60 frames a second: 600 * 60 = 36000.
    for (int i = 0; i < 36000; ++i) {
        // Shifted so that the quad's start differs from the contact edge the previous call left
        // there.
        s.lastPosiotn[0].x += 0.1f;
        s.lastPosiotn[1].x += 0.1f;
        // Recorded before the call, since SkidMesh replaces lastPosiotn with the new edge.
        edges.push_back(s.lastPosiotn);
        s.SkidMesh();
    }
    EXPECT_EQ(marks(), 36000);
    EXPECT_EQ(engine->world().objectCount(), objects + 1);
    for (int i : {0, 1, 17999, 35999}) {
        const MarkStrip::Quad& q = s.marks->quad(static_cast<size_t>(i));
        EXPECT_EQ(q[0], edges[static_cast<size_t>(i)][1]) << i;
        EXPECT_EQ(q[1], edges[static_cast<size_t>(i)][0]) << i;
    }
    EXPECT_EQ(s.mark, 35999);
}

TEST_F(SkidSoundTest, TheThresholdIsInclusive) {
    seconds(3.0f);  // at rest: a slip of exactly 0
    SkidSound& s = left();
    s.skidding = 1;
    // The smallest float above 0: a slip of 0 is just below this threshold, and equal to the one
    // set next.
    s.skidAt = std::nextafter(0.0f, 1.0f);
    frames(1);
    EXPECT_EQ(marks(), 0);
    s.skidAt = 0.0f;
    frames(1);
    EXPECT_EQ(marks(), 1);
}

TEST_F(SkidSoundTest, AWheelInTheAirTakesNoSample) {
    RigidBody& body = component<RigidBody>("Farm/Tractor1");
    // Kinematic, so that gravity does not pull the tractor back to the ground during the frames.
    body.isKinematic = true;
    path("Farm/Tractor1").transform().setPosition({-15, 20, 0});
    // Lets the old ground contact lapse before marking is turned on.
    frames(5);
    left().skidding = 1;
    frames(5);
    EXPECT_FLOAT_EQ(left().currentFirctionValue, 0.0f);
    EXPECT_EQ(marks(), 0);
}

TEST_F(SkidSoundTest, AHitchedCultivatorMarksFromBothWheelsWhileTheMachineIsOn) {
    DriveScript& drive = component<DriveScript>("Farm/Tractor1");
    drive.Machine = "Cultivator";
    drive.PerformAction();
    EXPECT_EQ(left().skidding, 1);
    EXPECT_TRUE(left().setSkid());
    EXPECT_EQ(component<SkidSound>("Farm/Tractor1/MarkWheelR").skidding, 1);
    // The local drive hides the fixture's method of that name, hence the this.
    this->drive(1.0f);
    seconds(1.0f);
    // One second is 60 frames, so two wheels can lay about 120; 110 allows for the first frames,
    // when they hardly slip.
    EXPECT_GE(marks(), 110);  // about one a frame from each wheel
    drive.LeaveAction();
    EXPECT_EQ(left().skidding, 0);
    EXPECT_FALSE(left().setSkid());
    const int made = marks();
    seconds(1.0f);
    EXPECT_EQ(marks(), made);
}

}  // namespace
}  // namespace furrow::test
