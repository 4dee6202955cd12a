#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/TestSupport.h"

namespace furrow::test {

// A level as the level table (game/state/Levels.json) describes its scene: its task and the
// object name of the implement it is played with (empty for the combine).
struct LevelEntry {
    int level;
    std::string task;
    std::string machine;
};

inline void PrintTo(const LevelEntry& e, std::ostream* os) { *os << "level " << e.level << " (" << e.task << ")"; }

inline std::vector<LevelEntry> levelTable() {
    const nlohmann::json table = nlohmann::json::parse(readFile(sourceDir() / "game" / "state" / "Levels.json"));
    std::vector<LevelEntry> levels;
    for (const auto& row : table.at("levels"))
        levels.push_back({row.at("level").get<int>(), row.at("task").get<std::string>(),
                          row.at("machine").is_null() ? "" : row.at("machine").get<std::string>()});
    return levels;
}

}  // namespace furrow::test
