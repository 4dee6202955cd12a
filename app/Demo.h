#pragma once
#include <chrono>
#include <ostream>
#include <string>

#include "app/Autopilot.h"
#include "app/FrameHook.h"

namespace furrow {

class Engine;
class Input;
class PreferenceStore;

// `--demo`: the autopilot plays levels 1 to 21 in turn, the tractors taking turns, and one line
// a level tells how it went. A level that has not ended by its clock plus a minute is left, and
// one without a scene is passed over. Each line and the summary say how fast the game ran:
// the seconds played against the seconds they took, from the level's load to its end. With
// several rounds it plays them all again, and a line after each round gives the process's
// resident memory, so a leak shows as growth. The run opens on the splash, as the game does (its
// ad manager serves the whole run), and goes to the first level once the main menu shows; the
// autopilot closes the ads on the way as a player would.
class Demo : public FrameHook {
public:
    static constexpr double kGraceSeconds = 60.0;

    Demo(Engine& engine, PreferenceStore& store, Input& input, std::ostream& out, int rounds = 1,
         const AutopilotHandicaps& handicaps = {});
    bool wantsFrame() override;
    // 0 when every level was completed, else 1.
    int exitStatus() const override { return completed_ == played_ ? 0 : 1; }

private:
    // Loads the first of the levels from `level` on that has a scene; false when none is left.
    bool start(int level);
    void report(bool ended);
    // The round is over: starts the next one, or prints the summary and returns false, so the
    // loop ends.
    bool finishRound();
    // Prints the summary; false, so the loop ends.
    bool finish();
    // "38.4 s played in 0.07 s, 549x real time"
    static std::string speed(double played, double took);

    Engine& engine_;
    PreferenceStore& store_;
    Autopilot autopilot_;
    std::ostream& out_;
    int rounds_;
    int round_ = 1;
    int level_ = 0;
    bool playing_ = false;  // the level's scene has loaded
    bool opened_ = false;   // the splash was asked for
    double startedAt_ = 0.0;
    int played_ = 0;
    int completed_ = 0;
    // Game time and wall time since the level's load was asked for, and the demo's totals.
    double loadedAt_ = 0.0;
    std::chrono::steady_clock::time_point wallAt_;
    double playedTotal_ = 0.0, tookTotal_ = 0.0;
    int slowest_ = 0;
    double slowestSpeed_ = 0.0;
};

}  // namespace furrow
