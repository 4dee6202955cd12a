#include <gtest/gtest.h>

#include "app/Autopilot.h"

namespace furrow {
namespace {

// The autopilot's aim, on the ground plane: a positive steer turns right (towards +x from +z),
// full lock past 15 degrees, nothing for an aim that is behind or nearer than the given range.
TEST(Autopilot, SteersTowardsItsAimAndLeavesCloseOrBehindAimsAlone) {
    const glm::vec3 at(0, 1, 0), north(0, 0, 1);
    struct Case {
        const char* what;
        glm::vec3 heading, aim;
        float near, steer;
    } cases[] = {
        {"straight ahead", north, {0, 5, 20}, 8, 0.0f},
        {"slightly right", north, {20 * 0.1317f, 0, 20}, 8, 0.5f},  // 7.5 degrees
        {"far right", north, {20, 0, 20}, 8, 1.0f},
        {"far left", north, {-20, 0, 20}, 8, -1.0f},
        {"behind", north, {3, 0, -20}, 8, 0.0f},
        {"too close", north, {3, 0, 4}, 8, 0.0f},
        {"close but in range", north, {3, 0, 4}, 0, 1.0f},
        {"heading east, aim south-east", {1, 0, 0}, {20, 0, -20}, 8, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Autopilot::steerTowards(at, c.heading, c.aim, c.near), c.steer, 0.01f) << c.what;
}

}  // namespace
}  // namespace furrow
