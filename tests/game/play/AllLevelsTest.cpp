#include <string>

#include "app/Autopilot.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/state/LevelRules.h"
#include "game/tasks/TruckJoint.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelTable.h"

namespace furrow::test {
namespace {

// Every level scene, played by the autopilot through the player's controls on the real loader,
// physics and store: it hitches the level's implement, follows the route pointer, works the
// field with the machine on or tows the trolley to the loading or end point, within the level's
// clock.
class AllLevelsTest : public GameFixture, public ::testing::WithParamInterface<LevelEntry> {
protected:
    AllLevelsTest() : GameFixture(true) {}
};

// The tractors take turns; the harvester levels drive the combine whatever is chosen.
int vehicleFor(int level) { return level % 3 + 1; }

std::string driverOf(int level) {
    return LevelRules::isHarvesterLevel(level) ? "TheHarvester" : "Tractor" + std::to_string(vehicleFor(level));
}

TEST_P(AllLevelsTest, TheAutopilotFinishesTheLevelWithTheChosenVehicle) {
    const LevelEntry c = GetParam();
    const int vehicle = vehicleFor(c.level);
    const std::string scene = "Level" + std::to_string(c.level);
    store->setInt("Level", c.level);
    store->setInt("Vehicle", vehicle);
    load(scene);
    frames(2);
    const std::string driven = LevelRules::isHarvesterLevel(c.level) ? "Farm/Harvester" : "Farm/Tractor" + std::to_string(vehicle);
    const DriveScript& drive = component<DriveScript>(driven);
    const GameObject& drivenVehicle = path(driven);
    ASSERT_EQ(component<HudCameraScript>("HudCamera").driveScript, &drive);
    ASSERT_FLOAT_EQ(component<HudCameraScript>("HudCamera").totalTime, *LevelRules::timeLimit(c.level));

    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    std::string worked;  // the implement hitched or the trolley coupled
    int framesLeft = static_cast<int>(*LevelRules::timeLimit(c.level) * 60.0f);
    while (engine->scenes().current() == scene && framesLeft-- > 0) {
        if (drive.machineActive == 1) worked = drive.Machine;
        if (const TruckJoint* towed = TruckJoint::coupledTo(drivenVehicle)) worked = towed->gameObject().name();
        autopilot.drive();
        frames(1);
    }
    ASSERT_EQ(engine->scenes().current(), "Game Over") << "NextTarget " << store->getInt("NextTarget");
    EXPECT_EQ(worked, c.machine);
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_EQ(store->getInt("Earning"), 100);
    EXPECT_GT(store->getInt("Time"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevelsTest, ::testing::ValuesIn(levelTable()),
                         [](const ::testing::TestParamInfo<LevelEntry>& info) {
                             return "Level" + std::to_string(info.param.level) + "With" + driverOf(info.param.level);
                         });

}  // namespace
}  // namespace furrow::test
