/*
 * Checks the placement's static entry points: the current instance, the delayed scene load and the
 * hooks that write to the store. Tests begin in a scene holding one placement, then move game time
 * on by frames or call a hook directly, and read back the current scene or the stored numbers. The
 * static instance follows the loaded scene, so what a delayed load does depends on which scene is
 * current when it is asked for.
 */
#include "engine/core/Screen.h"
#include "game/ads/AddControllerScript.h"
#include "game/platform/GameServices.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

class PlacementTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Here", R"({"objects": [{"name": "Ads", "components": [{"type": "AddControllerScript"}]}]})");
        scene("A", R"({"objects": []})");
        scene("B", R"({"objects": []})");
        load("Here");
        frames(1);
    }
};

TEST_F(PlacementTest, TheNewestPlacementServesAndSaysWhereItIs) {
    EXPECT_EQ(AddControllerScript::instance, &component<AddControllerScript>("Ads"));
    EXPECT_TRUE(engine->log().seen("Level NameHere"));
    load("A");
    // No frame runs after the load, so the pointer has to be cleared as the old scene goes, not in
    // a later update.
    EXPECT_EQ(AddControllerScript::instance, nullptr);
    AddControllerScript::LoadLevelAds("B");  // no placement in this scene: nothing happens
    seconds(2.0f);
    EXPECT_EQ(engine->scenes().current(), "A");
}

TEST_F(PlacementTest, ADelayedLoadWaitsASecondOfGameTimeAndTheFirstRequestWins) {
    AddControllerScript::LoadLevelAds("A");
    frames(30);
    AddControllerScript::LoadLevelAds("B");
    // By now 59 frames have passed since the first request but only 29 since the second. Two more
    // cross the one-second mark counted from the first.
    frames(29);
    EXPECT_EQ(engine->scenes().current(), "Here");
    frames(2);
    EXPECT_EQ(engine->scenes().current(), "A");
    seconds(2.0f);
    EXPECT_EQ(engine->scenes().current(), "A");
}

TEST_F(PlacementTest, TimeScaleZeroHoldsTheDelayedLoad) {
    engine->time().timeScale = 0.0f;
    AddControllerScript::LoadLevelAds("B");
    seconds(5.0f);
    EXPECT_EQ(engine->scenes().current(), "Here");
    engine->time().timeScale = 1.0f;
    seconds(1.1f);
    EXPECT_EQ(engine->scenes().current(), "B");
}

TEST_F(PlacementTest, TheScreenHooksCountKeepAwakeAndToggle) {
    GameServices& game = engine->get<GameServices>();
    AddControllerScript::Splash(game);
    EXPECT_EQ(engine->screen().sleepTimeout, Screen::kNeverSleep);
    AddControllerScript::GameOverAds(game);
    AddControllerScript::GameOverAds(game);
    EXPECT_EQ(store->getInt("GameOverScene"), 2);
    // The first call turns the stored switch from 0 to 1, and the second turns it back.
    AddControllerScript::freeCashAds(game);
    EXPECT_EQ(store->getInt("freeCash"), 1);
    EXPECT_EQ(store->getInt("FreeCashAdds"), 1);
    AddControllerScript::freeCashAds(game);
    EXPECT_EQ(store->getInt("freeCash"), 0);
    store->setInt("SaveMe", 7);  // neither 0 nor 1: left alone
    AddControllerScript::saveMeAds(game);
    EXPECT_EQ(store->getInt("SaveMe"), 7);
}

}  // namespace
}  // namespace furrow::test
