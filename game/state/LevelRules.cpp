/*
 * Answers questions about a level from one row of a compiled-in table. Rows are found by position,
 * so they must run in level order from kFirstLevel without gaps. The rule queries go through
 * rules, which puts a neutral row in place of a missing one, while timeLimit uses find directly so
 * that its caller can tell a miss.
 */
#include "game/state/LevelRules.h"

#include <iterator>

namespace furrow {

namespace {

enum class LevelTask { Field, Harvest, Load, Sell };

// One level of the table.
struct LevelRow {
    int level;
    float seconds;
    LevelTask task;
    float plantStep;
    bool plantsStay;
    bool switchesChildZero;
    bool tutorial;
};

#include "game/state/LevelTable.inc"

// A number outside the table has no special rule and steps as most levels do.
constexpr LevelRow kOutside{0, 0.0f, LevelTask::Field, kHarvesterPlantStep, false, false, false};

constexpr int kCount = static_cast<int>(std::size(kLevelRows));

const LevelRow* find(int level) {
    // With 21 rows, level 21 reads index 20, while 0 and 22 give null.
    return level >= LevelRules::kFirstLevel && level < LevelRules::kFirstLevel + kCount
               ? &kLevelRows[level - LevelRules::kFirstLevel]
               : nullptr;
}

const LevelRow& rules(int level) {
    const LevelRow* r = find(level);
    return r ? *r : kOutside;
}

}  // namespace

const int LevelRules::kLastLevel = kFirstLevel + kCount - 1;

std::optional<float> LevelRules::timeLimit(int level) {
    // Level 0 lies below kFirstLevel, so find would miss it and the result would be empty.
    if (level == 0) return kSecondsForLevel0;
    if (const LevelRow* r = find(level)) return r->seconds;
    return std::nullopt;
}

bool LevelRules::isHarvesterLevel(int level) { return rules(level).task == LevelTask::Harvest; }

bool LevelRules::plantsStay(int level) { return rules(level).plantsStay; }

bool LevelRules::switchesChildZero(int level) { return rules(level).switchesChildZero; }

bool LevelRules::startsFull(int level) { return rules(level).task == LevelTask::Sell; }

bool LevelRules::showsHint(int level) { return rules(level).tutorial; }

float LevelRules::plantStep(int level) { return rules(level).plantStep; }

float LevelRules::harvesterPlantStep() { return kHarvesterPlantStep; }

}  // namespace furrow
