#pragma once
#include <optional>

namespace furrow {

// The per-level rules of levels 1 to 21, in one place. The special cases repeat every seven
// levels (n, n + 7, n + 14).
struct LevelRules {
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 21;

    // The level clock in seconds; the table also holds 90 s for 0. None for other numbers.
    static std::optional<float> timeLimit(int level);
    // Levels 5, 12 and 19: the combine harvester is driven and works without an implement.
    static bool isHarvesterLevel(int level);
    // Levels 4, 11 and 18: counted plants stay and count again on every contact.
    static bool plantsStay(int level);
    // Levels 6, 13 and 20: the machine button also switches the vehicle's child 0.
    static bool switchesChildZero(int level);
    // Levels 7, 14 and 21: the work progress starts full (a load to sell).
    static bool startsFull(int level);
    // Level 1: the hint at the field.
    static bool showsHint(int level) { return level == 1; }
    // The work progress a counted plant adds with a hitched implement.
    static float plantStep(int level);
    // The work progress a counted plant adds on the harvester path.
    static constexpr float kHarvesterPlantStep = 0.003f;
};

}  // namespace furrow
