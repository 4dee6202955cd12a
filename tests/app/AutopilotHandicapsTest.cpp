#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/game/GameFixture.h"

namespace furrow {
namespace {

// One frame of a handicapped run: the keys held, the steering axis, where the tractor is.
struct Frame {
    bool w = false, a = false, s = false, d = false;
    float horizontal = 0.0f;
    glm::vec3 position{0.0f};

    bool keysDiffer(const Frame& o) const { return w != o.w || a != o.a || s != o.s || d != o.d; }
};

// Level 2 (a seed drill to hitch, two lanes to sow) driven by the autopilot under handicaps,
// frame by frame through the real engine, each run in a game of its own.
struct Level2 : test::GameFixture {
    Level2() : GameFixture(true) {}
    void TestBody() override {}

    std::vector<Frame> play(const AutopilotHandicaps& handicaps, int frameCount) {
        store->setInt("Level", 2);
        store->setInt("Vehicle", 2);
        load("Level2");
        Autopilot autopilot(*engine, input(), handicaps);
        autopilot.setEnabled(true);
        std::vector<Frame> run;
        for (int i = 0; i < frameCount && current() == "Level2"; ++i) {
            autopilot.drive();
            frames(1);
            if (current() != "Level2") break;
            const Input& in = input();
            run.push_back({in.getKey("w"), in.getKey("a"), in.getKey("s"), in.getKey("d"), in.getAxis("Horizontal"),
                           path("Farm/Tractor2").transform().position()});
        }
        return run;
    }
};

std::vector<Frame> play(const AutopilotHandicaps& handicaps, int frameCount) {
    return Level2().play(handicaps, frameCount);
}

int firstKeyFrame(const std::vector<Frame>& run) {
    for (size_t i = 0; i < run.size(); ++i)
        if (run[i].w || run[i].a || run[i].s || run[i].d) return static_cast<int>(i);
    return -1;
}

AutopilotHandicaps keysWith(double reaction, double rate = 0.0, float noise = 0.0f, std::uint32_t seed = 0) {
    AutopilotHandicaps h;
    h.reactionSeconds = reaction;
    h.rateHz = rate;
    h.noiseDegrees = noise;
    h.seed = seed;
    h.keysOnly = true;
    return h;
}

TEST(AutopilotHandicaps, ItActsOnWhatItSawItsReactionTimeAgo) {
    const int settled = static_cast<int>(Autopilot::kSettleSeconds * 60.0);
    for (double reaction : {0.0, 0.3, 1.0}) {
        const int first = firstKeyFrame(play(keysWith(reaction), settled + 120));
        // Its first key goes down the frame after it decided, `reaction` after the first view.
        EXPECT_EQ(first, settled + static_cast<int>(std::lround(reaction * 60.0))) << "reaction " << reaction;
    }
}

TEST(AutopilotHandicaps, ItChangesItsInputsAtMostItsRateASecond) {
    for (double rate : {2.0, 4.0, 10.0}) {
        const std::vector<Frame> run = play(keysWith(0.3, rate), 40 * 60);
        int changes = 0, last = -1000, closest = 1000;
        for (size_t i = 1; i < run.size(); ++i) {
            if (!run[i].keysDiffer(run[i - 1])) continue;
            ++changes;
            closest = std::min(closest, static_cast<int>(i) - last);
            last = static_cast<int>(i);
        }
        EXPECT_GT(changes, 20) << "rate " << rate << ": it drove";
        EXPECT_GE(closest, static_cast<int>(std::floor(60.0 / rate))) << "rate " << rate;
    }
}

// Keys alone, the steering axis only ever eases as a key moves it (a part turn held would
// jump to its value and stay there); allowed part turns, it holds some.
TEST(AutopilotHandicaps, WithTheKeysAloneItNeverHoldsAPartTurn) {
    const float easeStep = 0.1f;  // the most a key moves the axis in a frame, with room to spare
    const std::vector<Frame> keys = play(keysWith(0.3, 4.0, 5.0f, 1), 40 * 60);
    ASSERT_GT(keys.size(), 600u);
    int steered = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Frame& f = keys[i];
        EXPECT_FALSE(f.a && f.d) << "frame " << i;
        const float jump = std::fabs(f.horizontal - keys[i - 1].horizontal);
        // (A key that reverses snaps the axis through the middle first.)
        EXPECT_TRUE(jump <= easeStep || std::fabs(f.horizontal) <= easeStep)
            << "frame " << i << ": " << keys[i - 1].horizontal << " -> " << f.horizontal;
        steered += f.a || f.d;
    }
    EXPECT_GT(steered, 60) << "it steered with the keys";

    AutopilotHandicaps parts = keysWith(0.3, 4.0, 5.0f, 1);
    parts.keysOnly = false;
    int partFrames = 0;
    for (const Frame& f : play(parts, 40 * 60))
        partFrames += std::fabs(f.horizontal) > 0.05f && std::fabs(f.horizontal) < 0.95f;
    EXPECT_GT(partFrames, 30) << "allowed part turns, it gives them";
}

// The errors of its aims are drawn from the seed: the same seed drives the same way, another
// seed another way, and without errors the seed changes nothing.
TEST(AutopilotHandicaps, ItsAimsErrAsTheSeedDraws) {
    const auto endOf = [&](float noise, std::uint32_t seed) {
        return play(keysWith(0.3, 4.0, noise, seed), 30 * 60).back().position;
    };
    const glm::vec3 first = endOf(5.0f, 1);
    EXPECT_EQ(endOf(5.0f, 1), first);
    EXPECT_GT(glm::length(endOf(5.0f, 2) - first), 0.1f);
    EXPECT_EQ(endOf(0.0f, 1), endOf(0.0f, 2));
}

}  // namespace
}  // namespace furrow
