#include "game/state/LevelRules.h"

namespace furrow {

std::optional<float> LevelRules::timeLimit(int level) {
    if (level == 0) return 90.0f;
    if (level == 1) return 240.0f;
    if (level >= 2 && level <= 7) return 150.0f;
    if (level == 8) return 240.0f;
    if (level >= 9 && level <= 14) return 180.0f;
    if (level == 15) return 240.0f;
    if (level >= 16 && level <= 20) return 200.0f;
    if (level == 21) return 230.0f;
    return std::nullopt;
}

bool LevelRules::isHarvesterLevel(int level) { return level == 5 || level == 12 || level == 19; }

bool LevelRules::plantsStay(int level) { return level == 4 || level == 11 || level == 18; }

bool LevelRules::switchesChildZero(int level) { return level == 6 || level == 13 || level == 20; }

bool LevelRules::startsFull(int level) { return level == 7 || level == 14 || level == 21; }

float LevelRules::plantStep(int level) { return level >= 1 && level <= 3 ? 0.01f : 0.003f; }

}  // namespace furrow
