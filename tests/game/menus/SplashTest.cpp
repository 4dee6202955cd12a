/*
 * Loads the game's splash scene and checks its ten-second wait from both sides, at normal speed
 * and at half speed.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The game's own splash scene.
class SplashTest : public GameFixture {
protected:
    SplashTest() : GameFixture(true) {}
};

TEST_F(SplashTest, TheSplashKeepsTheScreenAwakeAndGivesWayToTheMenuAfterTenSeconds) {
    load("Splash");
    frames(1);
    EXPECT_EQ(engine->screen().sleepTimeout, Screen::kNeverSleep);
    seconds(9.9f);
    EXPECT_EQ(current(), "Splash");
    seconds(0.2f);
    EXPECT_EQ(current(), "Main Menu");
}

TEST_F(SplashTest, TheWaitCountsGameTime) {
    load("Splash");
    // Half speed doubles the wait: 19.8 s give 9.9 s of game time, and 0.3 s more bring it to
    // 10.05 s.
    engine->time().timeScale = 0.5f;
    seconds(19.8f);
    EXPECT_EQ(current(), "Splash") << "9.9 s of game time";
    seconds(0.3f);
    EXPECT_EQ(current(), "Main Menu");
}

}  // namespace
}  // namespace furrow::test
