/*
 * Plays the levels in turn with the autopilot, driven by one wantsFrame() call a frame. That call
 * moves through three states: level_ 0 is the opening, then a level is awaited while playing_ is
 * false, then it is played until it ends or runs out of time. start() asks for a level, report()
 * adds it to the totals, and finishRound() begins another round or ends the run. The totals span
 * all rounds.
 */
#include "app/Demo.h"

#include <cstdio>
#include <string>

#include "app/ResidentMemory.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/store/PreferenceStore.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

namespace {

// Levels 1, 2, 3 get vehicles 1, 2, 3, and level 4 gets (4 - 1) % 3 + 1 = 1 again.
int vehicleFor(int level) { return (level - 1) % 3 + 1; }

std::string driver(int level) {
    return LevelRules::isHarvesterLevel(level) ? "the harvester" : "tractor " + std::to_string(vehicleFor(level));
}

}  // namespace

Demo::Demo(Engine& engine, PreferenceStore& store, Input& input, std::ostream& out, int rounds,
           const AutopilotHandicaps& handicaps)
    : engine_(engine), store_(store), autopilot_(engine, input, handicaps), out_(out), rounds_(rounds) {
    autopilot_.setEnabled(true);
}

bool Demo::start(int level) {
    for (level_ = level; level_ <= LevelRules::kLastLevel; ++level_) {
        if (engine_.scenes().loader().hasScene(scenes::level(level_))) break;
        // A level without a scene counts as played but not as completed, so it makes the exit
        // status 1.
        ++played_;
        out_ << "Level " << level_ << ": there is no scene " << scenes::level(level_) << std::endl;
    }
    if (level_ > LevelRules::kLastLevel) return false;
    // Holds the level's time limit back until wantsFrame() sees the new scene as the current one.
    playing_ = false;
    store_.setInt(keys::Level, level_);
    store_.setInt(keys::Vehicle, vehicleFor(level_));
    // Starts the level at normal speed, whatever scale the last one left.
    engine_.time().timeScale = 1.0f;
    engine_.scenes().load(scenes::level(level_));
    loadedAt_ = engine_.time().unscaledTime;
    wallAt_ = std::chrono::steady_clock::now();
    return true;
}

std::string Demo::speed(double played, double took) {
    char text[96];
    std::snprintf(text, sizeof text, "%.1f s played in %.2f s, %.0fx real time", played, took,
                  took > 0.0 ? played / took : 0.0);
    return text;
}

bool Demo::finishRound() {
    if (rounds_ > 1) {
        char memory[32];
        std::snprintf(memory, sizeof memory, "%.1f", residentMegabytes());
        out_ << "Round " << round_ << " of " << rounds_ << " done: resident memory " << memory << " MB" << std::endl;
    }
    if (round_ < rounds_) {
        ++round_;
        // start() fails here only when no level has a scene. The call to itself then uses up the
        // next round, so it ends once round_ reaches rounds_.
        return start(LevelRules::kFirstLevel) || finishRound();
    }
    return finish();
}

bool Demo::finish() {
    out_ << "Demo: " << completed_ << " of " << played_ << " levels completed" << std::endl;
    // No time was taken when no level could be loaded, and then there is no slowest level to name.
    if (tookTotal_ > 0.0)
        out_ << "Demo speed: " << speed(playedTotal_, tookTotal_) << "; the slowest, level " << slowest_ << ", at "
             << static_cast<long>(slowestSpeed_ + 0.5) << "x" << std::endl;
    return false;
}

// Has to run before start(), which overwrites level_, loadedAt_ and wallAt_.
void Demo::report(bool ended) {
    ++played_;
    const double played = engine_.time().unscaledTime - loadedAt_;
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAt_).count();
    playedTotal_ += played;
    tookTotal_ += took;
    // slowest_ 0 means none so far. Without that test the initial speed of 0 would never be
    // undercut.
    if (took > 0.0 && (slowest_ == 0 || played / took < slowestSpeed_)) {
        slowest_ = level_;
        slowestSpeed_ = played / took;
    }
    out_ << "Level " << level_ << " with " << driver(level_) << ": ";
    if (ended) {
        const std::string outcome = store_.getString(keys::GameOver);
        completed_ += outcome == outcomes::LevelComplete;
        out_ << outcome << ", " << store_.getInt(keys::Time) << " s left, " << store_.getInt(keys::Earning)
             << " earned";
    } else {
        out_ << "not finished";
    }
    out_ << "; " << speed(played, took) << std::endl;
}

bool Demo::wantsFrame() {
    const std::string& current = engine_.scenes().current();
    const double now = engine_.time().unscaledTime;
    if (level_ == 0) {
        if (!opened_ && engine_.scenes().loader().hasScene(scenes::Splash)) engine_.scenes().load(scenes::Splash);
        opened_ = true;
        // Leaving the splash is the cue for the first level. Where there is no splash scene and no
        // load is pending, the level is asked for in this same call.
        const bool waiting = engine_.scenes().loadPending() || current == scenes::Splash;
        if (!waiting && !start(LevelRules::kFirstLevel)) return finishRound();
    } else if (!playing_) {
        if (current == scenes::level(level_)) {
            playing_ = true;
            startedAt_ = now;
        }
    } else if (current == scenes::GameOver || now - startedAt_ > *LevelRules::timeLimit(level_) + kGraceSeconds) {
        report(current == scenes::GameOver);
        // finishRound() is reached only when no later level has a scene, and it returns true when
        // it has started another round, so the loop goes on.
        if (!start(level_ + 1) && !finishRound()) return false;
    }
    autopilot_.drive();
    return true;
}

}  // namespace furrow
