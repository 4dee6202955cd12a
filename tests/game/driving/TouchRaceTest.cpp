/*
 * Presses the race and brake pedals by calling their pointer handlers directly, runs one frame,
 * and reads what has reached each vehicle's DriveScript. The stored level and vehicle number
 * decide which vehicle is fed, so start writes both before it loads the scene.
 */
#include "game/driving/DriveScript.h"
#include "game/driving/TouchRace.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

constexpr const char* kPedals = R"({"objects": [
    {"name": "Tractor1", "components": [{"type": "DriveScript"}]},
    {"name": "Tractor2", "components": [{"type": "DriveScript"}]},
    {"name": "Tractor3", "components": [{"type": "DriveScript"}]},
    {"name": "Harvester", "components": [{"type": "DriveScript"}]},
    {"name": "HudCamera", "components": [{"type": "TouchRace", "Harvester": "Harvester", "vehicles": ["Tractor1", "Tractor2", "Tractor3"]}]}]})";

class TouchRaceTest : public GameFixture {
protected:
    TouchRaceTest() : GameFixture(false, PlatformKind::Phone) { scene("Pedals", kPedals); }
    void start(int level, int vehicle) {
        store->setInt("Level", level);
        store->setInt("Vehicle", vehicle);
        load("Pedals");
        frames(1);
    }
    TouchRace& pedals() { return component<TouchRace>("HudCamera"); }
    DriveScript& drive(const char* vehicle) { return component<DriveScript>(vehicle); }
};

TEST_F(TouchRaceTest, ThePedalsDriveForwardAndBackTheBrakeWinsAndLettingGoStopsAtOnce) {
    start(1, 1);
    DriveScript& d = drive("Tractor1");
    d.engineStart = 0.25f;
    pedals().onPointerDownRaceButton();
    frames(1);
    EXPECT_EQ(d.accelerator, 1.0f);
    EXPECT_EQ(d.engineStart, 1.0f);
    EXPECT_TRUE(d.raceOn);
    // The race pedal is still down here, so -1 rather than 0 or 1 shows that the brake overrides
    // it instead of cancelling it out.
    pedals().onPointerDownBrakeButton();
    frames(1);
    EXPECT_EQ(d.accelerator, -1.0f);
    pedals().onPointerUpRaceButton();
    pedals().onPointerUpBrakeButton();
    // A value that neither pedal state would produce, so a write during the release frame would
    // show.
    d.engineStart = 0.5f;
    frames(1);
    EXPECT_EQ(d.accelerator, 0.0f);
    EXPECT_FALSE(d.raceOn);
    EXPECT_EQ(d.engineStart, 0.5f);  // letting go leaves it
}

TEST_F(TouchRaceTest, OnlyTheChosenVehicleIsFed) {
    // Levels 12 and 19 feed the harvester whatever the vehicle number. On level 2 the numbers 0
    // and 4, outside 1 to 3, fall back to the first tractor.
    struct Case {
        int level, vehicle;
        const char* fed;  // null: none
    } cases[] = {{1, 2, "Tractor2"},   {3, 3, "Tractor3"}, {12, 1, "Harvester"},
                 {19, 0, "Harvester"}, {2, 4, "Tractor1"}, {2, 0, "Tractor1"}};
    for (const Case& c : cases) {
        start(c.level, c.vehicle);
        pedals().onPointerDownRaceButton();
        frames(1);
        // All four are checked, so feeding a second vehicle by mistake fails too.
        for (const char* v : {"Tractor1", "Tractor2", "Tractor3", "Harvester"})
            EXPECT_EQ(drive(v).accelerator, c.fed && std::string(c.fed) == v ? 1.0f : 0.0f)
                << "level " << c.level << ", vehicle " << c.vehicle << ": " << v;
        EXPECT_EQ(pedals().driveScript, c.fed ? &drive(c.fed) : nullptr);
    }
}

}  // namespace
}  // namespace furrow::test
