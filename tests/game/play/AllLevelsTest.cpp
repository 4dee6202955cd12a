#include <ostream>
#include <string>
#include <vector>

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
struct LevelRun {
    LevelEntry level;
    int vehicle;  // the tractor chosen; on the harvester levels the combine is driven whatever it is
};

void PrintTo(const LevelRun& r, std::ostream* os) { *os << "level " << r.level.level << ", vehicle " << r.vehicle; }

// Every level with each of the three tractors; the harvester levels once.
std::vector<LevelRun> levelRuns() {
    std::vector<LevelRun> runs;
    for (const LevelEntry& level : levelTable())
        for (int vehicle = 1; vehicle <= (level.task == "harvest" ? 1 : 3); ++vehicle) runs.push_back({level, vehicle});
    return runs;
}

// The real levels, each played by the autopilot.
class LevelPlay : public GameFixture {
protected:
    LevelPlay() : GameFixture(true) {}
    // Plays the level with the autopilot and checks it was finished, its implement or trolley used.
    void finishes(const LevelEntry& c, int vehicle, const AutopilotHandicaps& handicaps);
};

void LevelPlay::finishes(const LevelEntry& c, int vehicle, const AutopilotHandicaps& handicaps) {
    const std::string scene = "Level" + std::to_string(c.level);
    store->setInt("Level", c.level);
    store->setInt("Vehicle", vehicle);
    load(scene);
    frames(2);
    const std::string driven = LevelRules::isHarvesterLevel(c.level) ? "Farm/Harvester"
                                                                     : "Farm/Tractor" + std::to_string(vehicle);
    const DriveScript& drive = component<DriveScript>(driven);
    const GameObject& drivenVehicle = path(driven);
    ASSERT_EQ(component<HudCameraScript>("HudCamera").driveScript, &drive);
    ASSERT_FLOAT_EQ(component<HudCameraScript>("HudCamera").totalTime, *LevelRules::timeLimit(c.level));

    Autopilot autopilot(*engine, input(), handicaps);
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

class AllLevelsTest : public LevelPlay, public ::testing::WithParamInterface<LevelRun> {};

TEST_P(AllLevelsTest, TheAutopilotFinishesTheLevelWithTheChosenVehicle) {
    finishes(GetParam().level, GetParam().vehicle, {});
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevelsTest, ::testing::ValuesIn(levelRuns()),
                         [](const ::testing::TestParamInfo<LevelRun>& info) {
                             const LevelRun& r = info.param;
                             return "Level" + std::to_string(r.level.level) + "With" +
                                    (r.level.task == "harvest" ? std::string("TheHarvester")
                                                               : "Tractor" + std::to_string(r.vehicle));
                         });

// Every level, the tractors taking turns as in the demo, by an autopilot held to a person's
// limits: 0.3 s late, at most 4 changes of input a second, each aim up to 5 degrees off, the keys
// alone; with two seeds of those errors.
struct HandicappedRun {
    LevelEntry level;
    std::uint32_t seed;
};

void PrintTo(const HandicappedRun& r, std::ostream* os) { *os << "level " << r.level.level << ", seed " << r.seed; }

std::vector<HandicappedRun> handicappedRuns() {
    std::vector<HandicappedRun> runs;
    for (const LevelEntry& level : levelTable())
        for (std::uint32_t seed : {1u, 2u}) runs.push_back({level, seed});
    return runs;
}

class HandicappedLevelsTest : public LevelPlay, public ::testing::WithParamInterface<HandicappedRun> {};

TEST_P(HandicappedLevelsTest, TheAutopilotHeldToAPersonsLimitsFinishesTheLevel) {
    AutopilotHandicaps person;
    person.reactionSeconds = 0.3;
    person.rateHz = 4.0;
    person.noiseDegrees = 5.0f;
    person.seed = GetParam().seed;
    person.keysOnly = true;
    const int level = GetParam().level.level;
    finishes(GetParam().level, (level - 1) % 3 + 1, person);
}

INSTANTIATE_TEST_SUITE_P(Levels, HandicappedLevelsTest, ::testing::ValuesIn(handicappedRuns()),
                         [](const ::testing::TestParamInfo<HandicappedRun>& info) {
                             return "Level" + std::to_string(info.param.level.level) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace furrow::test
