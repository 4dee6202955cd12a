#include "game/play/SmoothFollow2.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

class FollowCameraTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Cam", R"({"objects": [
            {"name": "Camera", "components": [{"type": "SmoothFollow2", "CameraTargets": ["T1", "T2", "T3"], "harvesterTarget": "H",
                                               "distance": 10, "height": 4}]},
            {"name": "T1"}, {"name": "T2", "position": [50, 0, 0], "rotation": [0, 90, 0]}, {"name": "T3"},
            {"name": "H", "position": [0, 3, 80]}
        ]})");
    }
    SmoothFollow2& follow() { return component<SmoothFollow2>("Camera"); }
};

TEST_F(FollowCameraTest, TheTargetFollowsTheLevelAndTheChosenVehicle) {
    struct Case {
        int level, vehicle;
        const char* target;
    } cases[] = {{1, 2, "T2"},
                 {3, 3, "T3"},
                 {12, 2, "H"},
                 {5, 1, "H"},
                 {2, 1, "T1"},
                 // none chosen yet, or the four-vehicle screen's fourth: the first tractor
                 {2, 0, "T1"},
                 {2, 4, "T1"},
                 {3, -1, "T1"}};
    for (const Case& c : cases) {
        store->setInt("Level", c.level);
        store->setInt("Vehicle", c.vehicle);
        load("Cam");
        frames(1);
        EXPECT_EQ(follow().target, &path(c.target).transform()) << c.level << "/" << c.vehicle;
    }
}

TEST_F(FollowCameraTest, ItSettlesBehindAndAboveTheTargetAndEasesOnlyHeightAndHeading) {
    store->setInt("Level", 1);
    store->setInt("Vehicle", 2);
    load("Cam");
    frames(600);
    const glm::vec3 p = path("Camera").transform().position();
    EXPECT_NEAR(p.x, 40.0f, 1e-2f);  // 10 behind a target that faces +x
    EXPECT_NEAR(p.y, 4.0f, 1e-2f);
    EXPECT_NEAR(p.z, 0.0f, 1e-2f);
    // A new distance applies at once; a pitch of the target does not move the camera.
    follow().distance = 2.0f;
    path("T2").transform().setLocalEulerAngles({25, 90, 0});
    frames(1);
    EXPECT_NEAR(path("Camera").transform().position().x, 48.0f, 1e-2f);
    // A turn of the target is followed gradually, the shorter way round.
    path("T2").transform().setLocalEulerAngles({0, 180, 0});
    frames(1);
    const float yaw = path("Camera").transform().eulerAngles().y;
    EXPECT_GT(yaw, 90.5f);
    EXPECT_LT(yaw, 100.0f);
}

}  // namespace
}  // namespace furrow::test
