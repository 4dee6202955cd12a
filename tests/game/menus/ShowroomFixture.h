#pragma once
#include <string>

#include "tests/game/GameFixture.h"

namespace furrow::test {

// A vehicle selection screen of type Screen on the object "Screen" of the scene "Showroom",
// with the two scenes it leads to.
template <class Screen>
class ShowroomFixture : public GameFixture {
protected:
    void open(const char* screenScene) {
        scene("Showroom", screenScene);
        scene("Level Selection", R"({"objects": []})");
        scene("Main Menu", R"({"objects": []})");
    }
    void enter(int cash = 0) {
        store->setInt("TotalEarning", cash);
        load("Showroom");
        frames(1);
    }
    Screen& screen() { return component<Screen>("Screen"); }
    // Cycles to `index` the way the arrows do, and lets a frame recompute the locks.
    void showVehicle(int index) {
        while (screen().selectedVehicle < index) screen().RightButton();
        while (screen().selectedVehicle > index) screen().LeftButton();
        frames(1);
    }
};

}  // namespace furrow::test
