#include <algorithm>
#include <cmath>

#include "engine/core/Euler.h"
#include "game/play/HudCameraScript.h"
#include "tests/game/play/FarmRig.h"

namespace furrow::test {
namespace {

// The view from above on level 2's real scene: through a U-turn at a lane's end, and while the
// tractor stands still in the middle of one, the field stays still under the camera, which swings
// round behind the tractor once it drives straight again; the chase view turns with the tractor
// as it always has.
class ViewFromAboveTest : public FarmRig {
protected:
    float cameraYaw() { return path("Main Camera").transform().eulerAngles().y; }
    float vehicleYaw() { return vehicle().eulerAngles().y; }
    void switchTo(int view) {
        HudCameraScript& hud = component<HudCameraScript>("HudCamera");
        while (hud.cameraPosition != view) hud.switchCameraFunction();
        hud.switchCameraFunction();
    }
    // The widest the camera's heading strays from where it stood as the tractor, throttle held,
    // turns round at full lock; with `stopHalfway`, stopped for 2 s by the brake a quarter round.
    float swingThroughAUTurn(bool stopHalfway = false) {
        input().pressKey("w");
        seconds(3.0f);
        const float before = cameraYaw();
        const float vehicleBefore = vehicleYaw();
        input().pressKey("d");
        float widest = 0.0f;
        bool stopped = !stopHalfway;
        for (int i = 0; i < 10 * 60 && std::abs(deltaAngle(vehicleBefore, vehicleYaw())) < 170.0f; ++i) {
            if (!stopped && std::abs(deltaAngle(vehicleBefore, vehicleYaw())) > 90.0f) {
                stopped = true;
                input().releaseKey("w");
                input().releaseKey("d");
                input().pressKey("space");
                for (int j = 0; j < 120; ++j) {
                    frames(1);
                    widest = std::max(widest, std::abs(deltaAngle(before, cameraYaw())));
                }
                input().releaseKey("space");
                input().pressKey("w");
                input().pressKey("d");
            }
            frames(1);
            widest = std::max(widest, std::abs(deltaAngle(before, cameraYaw())));
        }
        input().releaseKey("d");
        EXPECT_GE(std::abs(deltaAngle(vehicleBefore, vehicleYaw())), 170.0f) << "the tractor turned round";
        return widest;
    }
};

TEST_F(ViewFromAboveTest, TheFieldStaysStillThroughATurnAndTheCameraComesRoundBehindOnceTheTractorRunsStraight) {
    start({2, 1, "tractor 1 with the seed drill"});
    place({0.0f, 160.0f}, 0.0f);
    switchTo(HudCameraScript::kViewFromAbove);
    EXPECT_LT(swingThroughAUTurn(), 10.0f);
    seconds(2.5f);
    EXPECT_LT(std::abs(deltaAngle(vehicleYaw(), cameraYaw())), 5.0f);
    EXPECT_LT(swingThroughAUTurn(true), 10.0f) << "stopped a quarter round";
    seconds(2.5f);  // straight on, W still held
    EXPECT_LT(std::abs(deltaAngle(vehicleYaw(), cameraYaw())), 5.0f);
    const glm::vec3 ahead = vehicle().position() - path("Main Camera").transform().position();
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(ahead.x, 0, ahead.z)), vehicle().forward()), 0.9f)
        << "behind the tractor";
    input().releaseKey("w");

    // The chase view follows the tractor round.
    place({0.0f, 160.0f}, 0.0f);
    switchTo(1);
    EXPECT_GT(swingThroughAUTurn(), 90.0f);
}

}  // namespace
}  // namespace furrow::test
