/*
 * Suspends the engine between frames and from inside a component's update, then compares counters
 * and clocks taken before with those after. A Pausable on the "Owner" object counts its updates
 * and records each pause notice, while the fixture's frames keep being stepped throughout.
 */
#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

// A suspended game (behind a full-screen ad) runs no component, no physics step, no game time
// and no timed sequence; it hears of it as an application pause, and picks up where it stopped.
class Pausable : public Component {
public:
    int updates = 0;
    std::vector<bool> pauses;
    void update() override { ++updates; }
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class SuspendTest : public CoreFixture {
protected:
    void SetUp() override {
        scene("S", R"({"objects": [{"name": "Owner", "components": [{"type": "Probe"}]}]})");
        engine->scenes().loadNow("S");
        pausable = &path("Owner").addComponent<Pausable>();
        frames(1);
    }
    Pausable* pausable = nullptr;
};

TEST_F(SuspendTest, TheWorldItsTimeAndItsSequencesStandStillUntilResumed) {
    int runs = 0;
    probe("Owner").startSequence("Wait", 1.0f, [&] { ++runs; });
    // Uses up half of the one-second wait, so that 30 frames remain to be counted after the
    // resume.
    frames(30);
    const double gameTime = engine->time().time, unscaled = engine->time().unscaledTime;
    const int updates = pausable->updates;

    engine->suspend(true);
    frames(600);
    EXPECT_EQ(pausable->updates, updates);
    EXPECT_DOUBLE_EQ(engine->time().time, gameTime);
    EXPECT_FLOAT_EQ(engine->time().deltaTime, 0.0f);
    // Unscaled time runs on while suspended: 600 frames at 60 a second add 10 seconds.
    EXPECT_NEAR(engine->time().unscaledTime, unscaled + 10.0, 1e-3);
    EXPECT_EQ(runs, 0);

    engine->suspend(false);
    frames(29);
    EXPECT_EQ(runs, 0) << "the wait counts only the game time that passed";
    frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pausable->updates, updates + 30);
    // One notice for each change, none for the 600 frames in between.
    EXPECT_EQ(pausable->pauses, (std::vector<bool>{true, false}));
}

TEST_F(SuspendTest, SuspendingDuringAFrameStopsTheWorldFromThereOn) {
    struct Suspender : Component {
        void update() override { engine().suspend(true); }
    };
    Suspender& s = path("Owner").addComponent<Suspender>();
    const double gameTime = engine->time().time;
    frames(1);
    // Game time had already advanced when update ran, so that frame counts in full; the ten that
    // follow add nothing.
    s.setEnabled(false);
    frames(10);
    EXPECT_NEAR(engine->time().time, gameTime + 1.0 / 60.0, 1e-6) << "the frame that suspended had its time";
    EXPECT_TRUE(engine->suspended());
}

}  // namespace
}  // namespace furrow::test
