#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "app/FrameSystems.h"
#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "app/StoreFrames.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// Writes one frame's worth of values each frame, all of the frame's number, as the game's
// components write theirs: several keys of every type in the same frame.
class FrameWriter : public Component {
public:
    void update() override {
        PreferenceStore& store = engine().get<PreferenceStore>();
        const int frame = store.getInt("Frame") + 1;
        store.setInt("Frame", frame);
        for (const char* key : {"A", "B", "C", "D"}) store.setInt(key, frame);
        store.setFloat("Turn", static_cast<float>(frame) + 0.5f);
        store.setString("Text", "frame " + std::to_string(frame));
    }
};

// The writing game, in a child process: frame after frame, and after each, a write between
// frames (as a script's) and then the frame's number on `acks`: only then is the frame's
// commit acknowledged. It runs until it is killed.
[[noreturn]] void writeUntilKilled(const fs::path& folder, int acks) {
    ComponentRegistry registry;
    registry.add<FrameWriter>("FrameWriter");
    writeFile(folder / "scenes" / "Writing.json",
              R"({"objects": [{"name": "W", "components": [{"type": "FrameWriter"}]}]})");
    ServiceSet services;
    Engine engine(registry, Platform{}, folder / "scenes");
    PreferenceStore& store = installStore(services, engine, folder / "prefs.sqlite");
    FrameSystems frame;
    frame.store = &services.make<StoreFrames>(store, engine.notices());
    engine.setFrameOrder(frame.order());
    engine.scenes().loadNow("Writing");
    for (;;) {
        engine.frame(1.0f / 60.0f);
        const int frame = store.getInt("Frame");
        store.setInt("Between", frame);
        if (::write(acks, &frame, sizeof frame) != sizeof frame) std::_Exit(3);
    }
}

// The last frame number the child acknowledged, or `before` (the last one acknowledged so far)
// when it acknowledged none.
int lastAck(int acks, int before) {
    int last = before, frame = 0;
    while (::read(acks, &frame, sizeof frame) == sizeof frame) last = frame;
    return last;
}

// A game that writes every frame is killed with SIGKILL at random moments. After each kill the
// store opens as it is (nothing moved aside, nothing logged), holds every frame acknowledged
// after its end, and holds each frame whole: the frame under way is lost or kept entirely.
// FURROW_KILL_TRIALS sets the number of kills (a handful by default; 100 in the long run).
TEST(StoreKill, AKillLosesAtMostTheFrameUnderWayAndNeverDamagesTheStore) {
    const char* trialsSetting = std::getenv("FURROW_KILL_TRIALS");
    const int trials = trialsSetting ? std::atoi(trialsSetting) : 5;
    TempDir dir;
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> moment(0, 60);  // milliseconds: in the open, or well into writing
    int previous = 0, acknowledged = 0, frames = 0, keptUnacknowledged = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            writeUntilKilled(dir.path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the writer ended by itself (status " << status
                                         << ")";
        const int acked = acknowledged = lastAck(pipeEnds[0], acknowledged);
        ::close(pipeEnds[0]);

        std::vector<std::string> log;
        PreferenceStore store(dir / "prefs.sqlite", [&](const std::string& line) { log.push_back(line); });
        EXPECT_TRUE(log.empty()) << "trial " << trial << ": " << log[0];
        EXPECT_TRUE(store.saving()) << "trial " << trial;
        const int frame = store.getInt("Frame");
        // The last frame on the disk before this kill may have been committed without its
        // acknowledgement; it stays, and at most the one frame after it is added.
        const int base = std::max(acked, previous);
        EXPECT_TRUE(frame == base || frame == base + 1) << "trial " << trial << ": acknowledged " << acked
                                                        << ", stored before " << previous << ", stored " << frame;
        for (const char* key : {"A", "B", "C", "D"})
            EXPECT_EQ(store.getInt(key), frame) << "trial " << trial << " key " << key;
        if (frame > 0) {
            EXPECT_EQ(store.getFloat("Turn"), static_cast<float>(frame) + 0.5f) << "trial " << trial;
            EXPECT_EQ(store.getString("Text"), "frame " + std::to_string(frame)) << "trial " << trial;
        }
        const int between = store.getInt("Between");
        EXPECT_TRUE(between >= acked && between <= frame) << "trial " << trial << ": between frames " << between
                                                          << ", acknowledged " << acked << ", stored " << frame;
        frames += frame - previous;
        keptUnacknowledged += frame > acked && frame != previous;
        previous = frame;
    }
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    std::cout << trials << " kills, " << frames << " frames written, none of them acknowledged and lost; "
              << keptUnacknowledged
              << " kills came after a frame's commit and before its acknowledgement (that frame kept)\n";
}

}  // namespace
}  // namespace furrow::test
