#pragma once
#include <string>

#include "engine/ui/UiText.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {

// A result screen test: every level the screen can lead to exists as an empty scene, and a level
// ends by handing its outcome over through the store, as the HUD does.
class ResultScreenFixture : public GameFixture {
protected:
    void emptyLevels(int last) {
        scene("Main Menu", R"({"objects": []})");
        for (int level = 1; level <= last; ++level) scene("Level" + std::to_string(level), R"({"objects": []})");
    }
    // The hand-over a level leaves in the store, then the screen's first frame.
    void arrive(const std::string& outcome, int level = 3, int earning = 0, int time = 0) {
        store->setString("GameOver", outcome);
        store->setInt("Level", level);
        store->setInt("Earning", earning);
        store->setInt("Time", time);
        load("Game Over");
        frames(1);
    }
    const std::string& text(const std::string& p) { return component<UiText>(p).text; }
};

}  // namespace furrow::test
