#include <string>

#include "app/Autopilot.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/state/LevelRules.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// Every level scene, played by the autopilot through the player's controls on the real loader,
// physics and store: it hitches the level's implement, follows the route pointer, works the
// field with the machine on or drives to the loading or end point, within the level's clock.
struct LevelCase {
    int level;
    const char* machine;  // the implement's object name; empty on the harvester levels
};

class AllLevelsTest : public GameFixture, public ::testing::WithParamInterface<LevelCase> {
protected:
    AllLevelsTest() : GameFixture(true) {}
};

TEST_P(AllLevelsTest, TheAutopilotFinishesTheLevelWithTheChosenVehicle) {
    const LevelCase c = GetParam();
    const int vehicle = c.level % 3 + 1;
    const std::string scene = "Level" + std::to_string(c.level);
    store->setInt("Level", c.level);
    store->setInt("Vehicle", vehicle);
    load(scene);
    frames(2);
    const std::string driven = LevelRules::isHarvesterLevel(c.level) ? "Farm/Harvester" : "Farm/Tractor" + std::to_string(vehicle);
    const DriveScript& drive = component<DriveScript>(driven);
    ASSERT_EQ(component<HudCameraScript>("HudCamera").driveScript, &drive);
    ASSERT_FLOAT_EQ(component<HudCameraScript>("HudCamera").totalTime, *LevelRules::timeLimit(c.level));

    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    std::string hitched;
    int framesLeft = static_cast<int>(*LevelRules::timeLimit(c.level) * 60.0f);
    while (engine->scenes().current() == scene && framesLeft-- > 0) {
        if (drive.machineActive == 1) hitched = drive.Machine;
        autopilot.drive();
        frames(1);
    }
    ASSERT_EQ(engine->scenes().current(), "Game Over") << "NextTarget " << store->getInt("NextTarget");
    EXPECT_EQ(hitched, c.machine);
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_EQ(store->getInt("Earning"), 100);
    EXPECT_GT(store->getInt("Time"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevelsTest,
                         ::testing::Values(LevelCase{1, "Cultivator"}, LevelCase{2, "seeddril"}, LevelCase{3, "Sprayer"},
                                           LevelCase{4, "seeddril"}, LevelCase{5, ""}, LevelCase{6, "water_tanker"},
                                           LevelCase{7, "Trolley"}, LevelCase{8, "Cultivator"}, LevelCase{9, "Sprayer"},
                                           LevelCase{10, "Trolley"}, LevelCase{11, "Cultivator"}, LevelCase{12, ""},
                                           LevelCase{13, "water_tanker"}, LevelCase{14, "Trolley"}, LevelCase{15, "seeddril"},
                                           LevelCase{16, "Sprayer"}, LevelCase{17, "Trolley"}, LevelCase{18, "Sprayer"},
                                           LevelCase{19, ""}, LevelCase{20, "water_tanker"}, LevelCase{21, "Trolley"}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace furrow::test
