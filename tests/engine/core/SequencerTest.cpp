/*
 * Times callbacks against the fixture's fixed frame step, which these numbers show to be a
 * sixtieth of a second. Each test starts sequences on the Probe of one "Owner" object, then steps
 * frames up to and past the due moment. Counters captured by reference tell when a callback ran,
 * so they are read only between calls to frames.
 */
#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

class SequencerTest : public CoreFixture {
protected:
    void SetUp() override {
        scene("S", R"({"objects": [{"name": "Owner", "components": [{"type": "Probe"}]}]})");
        engine->scenes().loadNow("S");
        frames(1);
    }
    Probe& owner() { return probe("Owner"); }
};

TEST_F(SequencerTest, AWaitEndsAfterItsGameTime) {
    int runs = 0;
    owner().startSequence("Step", 0.5f, [&] { ++runs; });
    // Half a second is 30 frames: after 29 the wait is still open, and the 30th runs the step.
    frames(29);
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(60);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(owner().sequenceRunning("Step"));
}

TEST_F(SequencerTest, AStepThatStartsItsNameAgainChainsRuns) {
    int runs = 0;
    // The lambda captures step by reference in order to pass itself on, so step must outlive the
    // whole chain.
    std::function<void()> step = [&] {
        if (++runs < 35) owner().startSequence("CropCount", 0.5f, step);
    };
    owner().startSequence("CropCount", 0.5f, step);
    // Each link takes 30 frames, so this makes 1049: 34 links end by frame 1020 and the 35th is
    // due at 1050. A frame lost at each restart would show up here.
    frames(60 * 17 + 29);
    EXPECT_EQ(runs, 34);
    frames(1);
    EXPECT_EQ(runs, 35);
}

TEST_F(SequencerTest, StoppingByNameCancelsEveryPendingRunOfThatNameOnly) {
    int sells = 0, others = 0;
    owner().startSequence("Sell", 0.3f, [&] { ++sells; });
    owner().startSequence("Sell", 0.6f, [&] { ++sells; });
    owner().startSequence("Other", 0.3f, [&] { ++others; });
    owner().stopSequence("Sell");
    frames(60);
    EXPECT_EQ(sells, 0);
    EXPECT_EQ(others, 1);
}

TEST_F(SequencerTest, TimeScaleZeroHoldsEveryWait) {
    int runs = 0;
    owner().startSequence("Delay", 1.0f, [&] { ++runs; });
    engine->time().timeScale = 0.0f;
    frames(600);
    EXPECT_EQ(runs, 0);
    engine->time().timeScale = 1.0f;
    frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(SequencerTest, ARepeatingSequenceRestartsItselfUntilStopped) {
    int runs = 0;
    owner().startRepeating("Reload", 2.0f, 5.0f, [&] { ++runs; });
    // First run at 2 s, then every 5 s: the next 600 frames reach 12 s and add the runs at 7 s and
    // 12 s.
    frames(60 * 2);
    EXPECT_EQ(runs, 1);
    frames(60 * 10);
    EXPECT_EQ(runs, 3);
    owner().stopSequence("Reload");
    frames(60 * 10);
    EXPECT_EQ(runs, 3);
}

TEST_F(SequencerTest, AnUnscaledRepeatingSequenceRunsOnAtTimeScaleZero) {
    int runs = 0;
    owner().startRepeatingUnscaled("Refresh", 1.0f, 1.0f, [&] { ++runs; });
    engine->time().timeScale = 0.0f;
    frames(59);
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(60 * 3);
    EXPECT_EQ(runs, 4);
}

TEST_F(SequencerTest, DeactivatingOrDestroyingTheOwnerCancelsItsSequences) {
    int runs = 0;
    owner().startSequence("A", 0.1f, [&] { ++runs; });
    // Switching back on at once shows that the wait is dropped, not merely held; 30 frames are
    // well past its 6.
    path("Owner").setActive(false);
    path("Owner").setActive(true);
    frames(30);
    EXPECT_EQ(runs, 0);
    owner().startSequence("B", 0.1f, [&] { ++runs; });
    engine->world().destroy(path("Owner"));
    frames(30);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace furrow::test
