/*
 * Checks the angle conversions by themselves first, then transforms in a live world: composed
 * poses, world setters, parenting, lookups and version numbers. The transform tests build small
 * hierarchies through make and compare vectors with expectNear. Angles are in degrees, and forward
 * is the positive z axis.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/core/Euler.h"
#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

// Compares each component by absolute difference, with no wrapping: angles of 0 and 360 would
// count as far apart, so expected angles have to be written in the range the code returns.
void expectNear(glm::vec3 got, glm::vec3 want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

TEST(Euler, AxesFollowTheGameConventions) {
    struct Case {
        glm::vec3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // a positive turn about y takes forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // a positive pitch looks down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // a positive roll lifts the right side
        {{25, 0, 0}, {0, 0, 1}, {0, -0.42262f, 0.90631f}},
    };
    // The last row is a partial turn: pitching forward by 25 degrees gives y = -sin 25 = -0.42262
    // and z = cos 25 = 0.90631.
    for (const Case& c : cases) expectNear(quatFromEuler(c.euler) * c.in, c.out);
}

TEST(Euler, RoundTripsInTheRangeZeroTo360) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {0, 0, 0}, {80, 100, 0}};
    // The angles go through a quaternion and back, and are compared in degrees, hence the looser
    // tolerance. The pitches stay short of straight up or down, where yaw and roll can no longer
    // be told apart.
    for (const glm::vec3& e : cases) expectNear(eulerFromQuat(quatFromEuler(e)), e, 2e-3f);
    expectNear(eulerFromQuat(quatFromEuler({0, -80, 0})), {0, 280, 0}, 2e-3f);
}

TEST(Euler, DeltaAngleTakesTheShorterWay) {
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
    // Exactly half a turn is equally far both ways; the result is the positive one.
    EXPECT_FLOAT_EQ(deltaAngle(0, 180), 180);
}

class TransformTest : public CoreFixture {
protected:
    Transform& make(const std::string& name, Transform* parent = nullptr) {
        return engine->world().createObject(name, parent).transform();
    }
};

TEST_F(TransformTest, ChildWorldPoseComposesParentTranslationRotationAndScale) {
    Transform& parent = make("Parent");
    parent.setLocalPosition({1, 0, 0});
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    Transform& child = make("Child", &parent);
    child.setLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and moves by (1, 0, 0) to (3, 0, 0).
    expectNear(child.position(), {3, 0, 0});
    expectNear(child.forward(), {1, 0, 0});
    expectNear(child.lossyScale(), {2, 2, 2});
    // Moving the parent moves the child, also after its world pose was read and cached.
    parent.setLocalPosition({0, 5, 0});
    expectNear(child.position(), {2, 5, 0});
}

TEST_F(TransformTest, SettingWorldValuesUnderARotatedParent) {
    Transform& parent = make("Parent");
    parent.setLocalPosition({0, 0, 10});
    parent.setLocalEulerAngles({0, 180, 0});
    Transform& child = make("Child", &parent);
    child.setPosition({1, 2, 3});
    expectNear(child.position(), {1, 2, 3});
    // The offset from the parent is (1, 2, -7); undoing the half turn about y flips x and z,
    // giving (-1, 2, 7).
    expectNear(child.localPosition(), {-1, 2, 7});
    child.setEulerAngles({0, 90, 0});
    // The local yaw is 90 - 180 = -90, read back as 270.
    expectNear(child.localEulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Transform& a = make("A");
    a.setLocalPosition({5, 0, 0});
    a.setLocalEulerAngles({0, 90, 0});
    Transform& b = make("B");
    b.setLocalPosition({0, 1, 2});
    b.setParent(&a);
    expectNear(b.position(), {0, 1, 2});
    expectNear(b.forward(), {0, 0, 1});
    EXPECT_EQ(a.child(0), &b);
    // With a parent, b is no longer a root, so only a is left.
    EXPECT_EQ(engine->world().roots().size(), 1u);
    // The false keeps the local values instead, so the world pose jumps to whatever they say.
    b.setParent(nullptr, false);
    expectNear(b.position(), b.localPosition());
    EXPECT_EQ(engine->world().roots().size(), 2u);
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxes) {
    Transform& t = make("Wheel");
    t.setLocalEulerAngles({0, 90, 0});
    t.rotate({7.2f, 0, 0});
    t.rotate({7.2f, 0, 0});
    // Both turns are about the object's own x axis, so they add up as pitch and leave the yaw of
    // 90 alone. About the world's x axis they would come out as roll.
    expectNear(t.localEulerAngles(), {14.4f, 90, 0}, 1e-3f);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithWorldUp) {
    Transform& t = make("Camera");
    t.setPosition({0, 4, -12});
    t.lookAt({0, 0, 0});
    expectNear(t.forward(), glm::normalize(glm::vec3(0, -4, 12)));
    // A level right vector means that no roll crept in.
    EXPECT_NEAR(t.right().y, 0.0f, 1e-5f);
    t.lookAt({0, 4, -12});  // no direction: keeps its rotation
    expectNear(t.forward(), glm::normalize(glm::vec3(0, -4, 12)));
}

TEST_F(TransformTest, ChildrenByIndexAndPath) {
    Transform& root = make("Tractor");
    make("Zero", &root);
    Transform& one = make("Body", &root);
    Transform& cab = make("Cab", &one);
    EXPECT_EQ(root.child(1), &one);
    // An index past the end or below zero gives null.
    EXPECT_EQ(root.child(2), nullptr);
    EXPECT_EQ(root.child(-1), nullptr);
    // The path given to find starts below the object it is called on, while gameObject().path()
    // starts with the root's name.
    EXPECT_EQ(root.find("Body/Cab"), &cab);
    EXPECT_EQ(root.find("Body/Nope"), nullptr);
    EXPECT_EQ(cab.gameObject().path(), "Tractor/Body/Cab");
    EXPECT_EQ(one.siblingIndex(), 1);
}

TEST_F(TransformTest, WorldVersionMovesWhenAnAncestorMoves) {
    Transform& parent = make("Parent");
    Transform& child = make("Child", &parent);
    // Reads the pose once so that it is cached before the version is noted.
    child.position();
    const auto before = child.worldVersion();
    parent.setLocalPosition({1, 0, 0});
    // The version has to differ before the child's pose is read again, so a holder can tell that
    // its copy is stale; the read itself must not change it.
    EXPECT_NE(child.worldVersion(), before);
    const auto after = child.worldVersion();
    child.position();
    EXPECT_EQ(child.worldVersion(), after);
}

}  // namespace
}  // namespace furrow::test
