#include <gtest/gtest.h>

#include "engine/render/RenderScale.h"

namespace furrow {
namespace {

constexpr double kBudget = 1.0 / 60.0;

void run(RenderScale& scale, double seconds, int frames) {
    for (int i = 0; i < frames; ++i) scale.frameTook(seconds, kBudget);
}

// A frame whose pixel work goes with the square of the scale, over a fixed cost.
double frameAt(float scale, double fixed, double pixelsAtFull) { return fixed + pixelsAtFull * scale * scale; }

TEST(RenderScale, DropsUnderLoadAndClimbsBackWhenThereIsRoom) {
    RenderScale scale;
    EXPECT_EQ(scale.scale(), 1.0f);
    for (int i = 0; i < 40; ++i) run(scale, frameAt(scale.scale(), 0.006, 0.024), 1);
    EXPECT_LT(scale.scale(), 1.0f);
    EXPECT_LE(frameAt(scale.scale(), 0.006, 0.024), kBudget) << "it settles within the budget, at " << scale.scale();
    EXPECT_GE(scale.scale(), RenderScale::kLowest);
    for (int i = 0; i < 400; ++i) run(scale, frameAt(scale.scale(), 0.002, 0.004), 1);
    EXPECT_EQ(scale.scale(), 1.0f) << "a light scene gets full resolution back";
}

TEST(RenderScale, ClimbsToFullWhereMostOfTheFrameCostsTheSameAtEveryScale) {
    RenderScale scale;
    run(scale, 0.1, 200);
    ASSERT_EQ(scale.scale(), RenderScale::kLowest);
    // 12.8 ms at half scale, 13.7 ms at full: room at every step, if not much.
    for (int i = 0; i < 180; ++i) run(scale, frameAt(scale.scale(), 0.0125, 0.0012), 1);
    EXPECT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScale, AStepThatRunsOverIsTriedLessAndLessOften) {
    RenderScale scale;
    run(scale, 0.1, 200);
    // 14 ms at half scale, but 16.1 ms a step up, over the budget.
    const int windows = 400;
    int over = 0;
    for (int w = 0; w < windows; ++w) {
        const double took = frameAt(scale.scale(), 0.004, 0.04);
        over += took > kBudget;
        run(scale, took, RenderScale::kWindow);
    }
    EXPECT_LE(scale.scale(), RenderScale::kLowest + RenderScale::kStep);
    EXPECT_LE(over, 8) << "of " << windows << " windows";
    EXPECT_GE(over, 2) << "the step is tried again now and then, in case the load got lighter";
}

// A step that kept running over under a heavy picture is left alone for long; once the picture
// is another (the level left for a light one), the scale climbs back at once.
TEST(RenderScale, AStepLeftAloneIsTriedAgainOnceThePictureChanges) {
    RenderScale scale;
    run(scale, 0.1, 200);
    for (int w = 0; w < 400; ++w) run(scale, frameAt(scale.scale(), 0.004, 0.04), RenderScale::kWindow);
    ASSERT_LE(scale.scale(), RenderScale::kLowest + RenderScale::kStep);
    // 12.8 ms at half scale, 13.7 ms at full, as a frame with little but the HUD costs.
    auto light = [&] {
        for (int i = 0; i < 180; ++i) run(scale, frameAt(scale.scale(), 0.0125, 0.0012), 1);
    };
    light();
    EXPECT_LT(scale.scale(), 1.0f) << "still leaving the step alone";
    scale.forget();
    light();
    EXPECT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScale, NeverGoesBelowHalfAndIgnoresStalls) {
    RenderScale scale;
    run(scale, 0.1, 200);
    EXPECT_EQ(scale.scale(), RenderScale::kLowest);
    RenderScale steady;
    run(steady, 2.0, 200);
    EXPECT_EQ(steady.scale(), 1.0f) << "a scene load's long frames say nothing about the drawing";
}

TEST(RenderScale, AFixedScaleStaysAsGiven) {
    RenderScale scale;
    scale.fix(0.75f);
    run(scale, 0.1, 200);
    EXPECT_EQ(scale.scale(), 0.75f);
    EXPECT_TRUE(scale.fixed());
    scale.fix(2.0f);
    EXPECT_EQ(scale.scale(), 1.0f) << "clamped into range";
    scale.fix(std::nullopt);
    run(scale, 0.1, 200);
    EXPECT_EQ(scale.scale(), RenderScale::kLowest);
}

}  // namespace
}  // namespace furrow
