#pragma once
#include <optional>

namespace furrow {

// The per-level rules of levels 1 to 21, compiled from the level table game/state/Levels.json,
// which the level generator and the tests read too.
struct LevelRules {
    static constexpr int kFirstLevel = 1;
    static const int kLastLevel;

    // The level clock in seconds; the table also holds 90 s for 0. None for other numbers.
    static std::optional<float> timeLimit(int level);
    // The combine harvester is driven and works without an implement.
    static bool isHarvesterLevel(int level);
    // Counted plants stay and count again on every contact.
    static bool plantsStay(int level);
    // The machine button also switches the vehicle's child 0.
    static bool switchesChildZero(int level);
    // The work progress starts full: a load to sell.
    static bool startsFull(int level);
    // The hint at the field.
    static bool showsHint(int level);
    // The work progress a counted plant adds with a hitched implement.
    static float plantStep(int level);
    // The work progress a counted plant adds on the harvester path.
    static float harvesterPlantStep();
};

}  // namespace furrow
