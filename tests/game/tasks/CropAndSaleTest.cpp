#include <cmath>

#include "tests/game/tasks/FarmFixture.h"

namespace furrow::test {
namespace {

const glm::vec3 kAway{0, 1, 0};
const glm::vec3 kCropPoint{-100, 1, 0};
const glm::vec3 kEndPoint{-200, 1, 0};

// Both points are large enough to hold the whole tractor, its hitch point included.
class CropAndSaleTest : public FarmFixture {
protected:
    void SetUp() override {
        level("Points", tractor(kHitchedTrolley),
              volume("Crop Loading Point", "Untagged", kCropPoint, {10, 4, 10}) + "," +
                  volume("EndPoint", "Untagged", kEndPoint, {10, 4, 10}));
    }
    // Drives into a point and returns the game time at which its chain began.
    double enter(glm::vec3 point, const char* sequence) {
        path("Farm/Tractor").transform().setPosition(point);
        for (int i = 0; i < 10 && !drive().sequenceRunning(sequence); ++i) frames(1);
        EXPECT_TRUE(drive().sequenceRunning(sequence));
        return now();
    }
    // Runs frames until the work is complete and returns the game time it took from `since`.
    double untilComplete(double since) {
        for (int i = 0; i < 60 * 60 && !hud().endPosition; ++i) frames(1);
        EXPECT_TRUE(hud().endPosition);
        return now() - since;
    }
    glm::vec3 bar() { return path("Bar").transform().localScale(); }
};

TEST_F(CropAndSaleTest, CropLoadingCompletesInItsThirtyFifthRunSeventeenAndAHalfSecondsAfterEntering) {
    start("Points", 1);
    const double entered = enter(kCropPoint, "CropCount");
    EXPECT_TRUE(body().isKinematic);
    EXPECT_TRUE(animation("Farm/Silo/Loader").isPlaying("Crop"));
    EXPECT_TRUE(active("Farm/Silo/Loader/Stream"));
    EXPECT_TRUE(animation("Farm/Tractor/Trolley/Load").isPlaying("fillingwheat"));
    EXPECT_EQ(animation("Farm/Tractor/Trolley/Load").speed("fillingwheat"), 1.0f);
    EXPECT_NEAR(untilComplete(entered), 17.5, 1e-3);
    EXPECT_NEAR(drive().count, 1.02f, 1e-5f);  // 34 steps of 0.03 from one chain only
    EXPECT_EQ(bar(), glm::vec3(drive().count, 1.2f, 1.0f));
    EXPECT_FALSE(active("Farm/Silo/Loader/Stream"));
    EXPECT_FALSE(drive().sequenceRunning("CropCount"));
    frames(1);
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
}

TEST_F(CropAndSaleTest, TheSaleEmptiesTheLoadAndCompletesWhenNothingIsLeft) {
    struct Case {
        int level;
        float load;
        double seconds;  // 113 runs of 0.3 s from a full load, one from an empty one
        float left;
    } cases[] = {{7, 1.0f, 33.9, -0.008f}, {8, 0.0f, 0.3, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start("Points", c.level);
        EXPECT_EQ(drive().count, c.load);
        const double entered = enter(kEndPoint, "Sell");
        EXPECT_TRUE(body().isKinematic);
        EXPECT_TRUE(animation("Farm/Tractor/Trolley/Lift").isPlaying("trolleylift"));
        EXPECT_NEAR(untilComplete(entered), c.seconds, 1e-3);
        EXPECT_NEAR(drive().count, c.left, 1e-5f);
        EXPECT_FALSE(drive().sequenceRunning("Sell"));
    }
}

TEST_F(CropAndSaleTest, LeavingAPointStopsItsChainAndFreezesTheLoad) {
    struct Case {
        glm::vec3 point;
        const char* sequence;
        int level;
    } cases[] = {{kCropPoint, "CropCount", 1}, {kEndPoint, "Sell", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        start("Points", c.level);
        const float before = drive().count;
        enter(c.point, c.sequence);
        seconds(2.0f);
        driveTo(kAway);
        const float left = drive().count;
        EXPECT_NE(left, before);
        EXPECT_FALSE(drive().sequenceRunning(c.sequence));
        seconds(3.0f);
        EXPECT_EQ(drive().count, left);
        EXPECT_FALSE(hud().endPosition);
    }
    // The crop point's leave step stopped the loader and froze the filling where it stood.
    start("Points", 1);
    enter(kCropPoint, "CropCount");
    driveTo(kAway);
    EXPECT_FALSE(animation("Farm/Silo/Loader").isPlaying("Crop"));
    EXPECT_FALSE(active("Farm/Silo/Loader/Stream"));
    EXPECT_EQ(animation("Farm/Tractor/Trolley/Load").speed("fillingwheat"), 0.0f);
    // The end point's lowers the farm's tipper.
    enter(kEndPoint, "Sell");
    driveTo(kAway);
    EXPECT_TRUE(animation("Farm/Dump/Tipper").isPlaying("trolleyliftdown"));
}

TEST_F(CropAndSaleTest, ATimeScaleOfZeroHoldsTheChain) {
    start("Points", 1);
    enter(kCropPoint, "CropCount");
    seconds(1.0f);
    const float held = drive().count;
    engine->time().timeScale = 0.0f;
    seconds(5.0f);
    EXPECT_EQ(drive().count, held);
    EXPECT_TRUE(drive().sequenceRunning("CropCount"));
    engine->time().timeScale = 1.0f;
    seconds(1.0f);
    EXPECT_NEAR(drive().count, held + 0.06f, 1e-5f);
}

}  // namespace
}  // namespace furrow::test
