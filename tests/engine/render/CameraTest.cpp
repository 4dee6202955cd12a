/*
 * Checks which camera and environment a RenderRegistry offers as components are added and switched
 * off, where a camera's matrices put points of the world, and which spheres a frustum keeps. The
 * fixture provides its registry to an engine, and components added to objects in that engine's
 * world turn up there with no further call from the test. The frustum test works from a matrix
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderRegistry.h"
#include "tests/TestSupport.h"

namespace furrow {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() : engine(registry, Platform{}, dir.path()) { engine.provide(renders); }
    Camera& camera(const std::string& name, const std::string& tag = "Untagged") {
        GameObject& o = engine.world().createObject(name);
        o.setTag(tag);
        return o.addComponent<Camera>();
    }
    // Leaves out the division by w, so a test can tell from the sign of w whether the point lies
    // in front; x / w is then its place on screen.
    glm::vec4 clip(const Camera& c, glm::vec3 world) {
        return c.projectionMatrix(1.0f) * c.viewMatrix() * glm::vec4(world, 1.0f);
    }

    // The engine comes last because it is built from dir and registry and is handed renders; it is
    // also destroyed first, while they still stand.
    test::TempDir dir;
    ComponentRegistry registry;
    RenderRegistry renders;
    Engine engine;
};

TEST_F(CameraTest, LooksAlongItsForwardAxisWithXToTheRight) {
    Camera& c = camera("Eye");
    const glm::vec4 ahead = clip(c, {0, 0, 10});
    ASSERT_GT(ahead.w, 0.0f) << "a point on +z is in front";
    EXPECT_NEAR(ahead.x / ahead.w, 0.0f, 1e-5f);
    EXPECT_GT(clip(c, {2, 0, 10}).x, 0.0f) << "+x is to the right on screen";
    EXPECT_GT(clip(c, {0, 2, 10}).y, 0.0f) << "+y is up";
    EXPECT_LT(clip(c, {0, 0, -10}).w, 0.0f) << "behind the camera";
    // A quarter turn about y takes forward to +x.
    c.transform().setLocalEulerAngles({0, 90, 0});
    const glm::vec4 right = clip(c, {10, 0, 0});
    EXPECT_GT(right.w, 0.0f);
    EXPECT_NEAR(right.x / right.w, 0.0f, 1e-5f);
}

TEST_F(CameraTest, TheMainCameraTagWinsOverOrder) {
    Camera& first = camera("First");
    EXPECT_EQ(renders.activeCamera(), &first);
    Camera& main = camera("Main", "MainCamera");
    EXPECT_EQ(renders.activeCamera(), &main);
    main.gameObject().setActive(false);
    EXPECT_EQ(renders.activeCamera(), &first) << "an inactive camera drops out";
    first.setEnabled(false);
    EXPECT_EQ(renders.activeCamera(), nullptr);
}

TEST_F(CameraTest, TheFirstEnabledEnvironmentLightsTheScene) {
    EXPECT_EQ(renders.environment(), nullptr);
    Environment& a = engine.world().createObject("A").addComponent<Environment>();
    engine.world().createObject("B").addComponent<Environment>();
    EXPECT_EQ(renders.environment(), &a);
}

TEST(FrustumTest, KeepsSpheresThatTouchTheViewAndDropsTheRest) {
    const glm::mat4 ortho(1.0f);  // the unit cube
    const Frustum f(ortho);
    EXPECT_TRUE(f.intersectsSphere({0, 0, 0}, 0.1f));
    // Under the identity the sides stand at -1 and 1. This sphere reaches from 0.95 to 1.15 in x
    // and crosses one; the next starts at 1.1, wholly outside.
    EXPECT_TRUE(f.intersectsSphere({1.05f, 0, 0}, 0.1f)) << "straddling a side";
    EXPECT_FALSE(f.intersectsSphere({1.2f, 0, 0}, 0.1f));
    EXPECT_FALSE(f.intersectsSphere({0, -3, 0}, 1.0f));
    EXPECT_FALSE(f.intersectsSphere({0, 0, 1.5f}, 0.2f)) << "past the far plane";
}

}  // namespace
}  // namespace furrow
