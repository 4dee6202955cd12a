/*
 * Checks the scaling of layout lengths to the screen and the one-frame life of a back key press,
 * using a bare Engine and Input without a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/driving/Utils.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

TEST(Utils, LengthsOnTheReferenceLayoutScaleWithTheScreen) {
    Screen screen;
    screen.width = 1280;
    screen.height = 720;
    // The reference is 800 x 480: 400 * 1280 / 800 = 640 and 120 * 720 / 480 = 180.
    EXPECT_FLOAT_EQ(Utils::getX(screen, 400.0f), 640.0f);
    EXPECT_FLOAT_EQ(Utils::getY(screen, 120.0f), 180.0f);
    screen.width = 800;
    screen.height = 480;
    EXPECT_FLOAT_EQ(Utils::getX(screen, 37.0f), 37.0f);
    EXPECT_FLOAT_EQ(Utils::getY(screen, 480.0f), 480.0f);
}

TEST(Utils, TheBackKeyCountsInTheFrameItGoesDownOnly) {
    TempDir dir;
    ComponentRegistry registry;
    Engine engine(registry, Platform{}, dir.path());
    Input input(engine);
    const Utils utils;
    input.pressKey("escape");
    input.takeEvents();
    EXPECT_TRUE(utils.isBackKeyPressed(input));
    // Taking events again with nothing new begins the next frame: the key is still down, but its
    // press is over.
    input.takeEvents();
    EXPECT_FALSE(utils.isBackKeyPressed(input));
}

}  // namespace
}  // namespace furrow::test
