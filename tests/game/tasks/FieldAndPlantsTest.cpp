#include <vector>

#include "game/driving/SkidSound.h"
#include "game/state/LevelRules.h"
#include "tests/game/tasks/FarmFixture.h"

namespace furrow::test {
namespace {

const glm::vec3 kOutside{0, 1, 0};
const glm::vec3 kInField{100, 1, -5};
const glm::vec3 kOnPlant{100, 1, 5};

// A water tanker as the hitched implement: its child 0 is the water effect.
const char* const kTanker = R"({"name": "water_tanker", "children": [{"name": "Water", "active": false}]})";

// The plant is long enough to hold the tractor's body and its hitch point at once.
class FieldTest : public FarmFixture {
protected:
    void SetUp() override {
        level("Field", tractor(kTanker),
              volume("Wheat", "Untagged", {100, 1, 0}, {20, 4, 20}) + "," +
                  volume("Plant", "plants", kOnPlant, {1, 1, 5}));
    }
    void hitch() {
        drive().Machine = "water_tanker";
        drive().machineActive = 1;
    }
};

// Every level of the level table, with its implement and, where only the combine can work the
// field, without one.
TEST_F(FieldTest, EachLevelHasItsOwnFieldAndPlantRules) {
    struct Case {
        int level;
        bool implement;
        bool full;   // the work progress starts at 1
        bool ready;  // at the field the machine button shows and the cab goes
        bool hint;
        bool lamp;  // the machine button switches the vehicle's child 0
        float step;
        bool stays;  // a counted plant stays and counts again
    };
    std::vector<Case> cases;
    for (int n = LevelRules::kFirstLevel; n <= LevelRules::kLastLevel; ++n) {
        cases.push_back({.level = n,
                         .implement = true,
                         .full = LevelRules::startsFull(n),
                         .ready = true,
                         .hint = LevelRules::showsHint(n),
                         .lamp = LevelRules::switchesChildZero(n),
                         .step = LevelRules::plantStep(n),
                         .stays = LevelRules::plantsStay(n)});
        const bool harvester = LevelRules::isHarvesterLevel(n);
        cases.push_back({.level = n,
                         .implement = false,
                         .full = LevelRules::startsFull(n),
                         .ready = harvester,
                         .hint = false,
                         .lamp = LevelRules::switchesChildZero(n),
                         .step = harvester ? LevelRules::harvesterPlantStep() : 0.0f,
                         .stays = !harvester});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.implement ? " with an implement" : " without"));
        start("Field", c.level);
        EXPECT_EQ(drive().count, c.full ? 1.0f : 0.0f);
        if (c.implement) hitch();
        driveTo(kInField);
        EXPECT_EQ(active("Hud/Machine"), c.ready);
        EXPECT_EQ(active("Farm/Tractor/Cab"), !c.ready);
        EXPECT_EQ(active("hand"), c.hint);
        hud().MachineActivation();
        EXPECT_EQ(active("Farm/Tractor/Lamp"), c.lamp);
        drive().count = 0.0f;  // measure the step from empty, also where the level starts full
        driveTo(kOnPlant);
        EXPECT_FLOAT_EQ(drive().count, c.step);
        EXPECT_EQ(active("Plant"), c.stays);
        driveTo(kInField);
        driveTo(kOnPlant);
        EXPECT_FLOAT_EQ(drive().count, c.stays ? 2.0f * c.step : c.step);
    }
}

// The cultivator's marks come from the vehicle's children 1 and 2; child 0 (the lights) is switched
// only where the level says so, and never stops the marks.
TEST_F(FieldTest, TheMachineSwitchesTheMarkWheelsAndWhereTheLevelSaysTheLights) {
    for (int level : {2, 13}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start("Field", level);
        drive().Machine = "Cultivator";
        drive().machineActive = 1;
        hud().MachineActivation();
        EXPECT_EQ(component<SkidSound>("Farm/Tractor/MarkL").skidding, 1);
        EXPECT_EQ(component<SkidSound>("Farm/Tractor/MarkR").skidding, 1);
        EXPECT_EQ(active("Farm/Tractor/Lamp"), LevelRules::switchesChildZero(level));
        hud().MachineDeactivation();
        EXPECT_EQ(component<SkidSound>("Farm/Tractor/MarkL").skidding, 0);
        EXPECT_EQ(component<SkidSound>("Farm/Tractor/MarkR").skidding, 0);
        EXPECT_FALSE(active("Farm/Tractor/Lamp"));
    }
}

// Hitched, the machine button is there in the field and out of it; leaving the field stops the
// work and turns the button back to its idle look, ready to start it again.
TEST_F(FieldTest, LeavingTheFieldStopsTheWorkAndHidesTheHintButTheButtonStaysWhileHitched) {
    start("Field", 1);
    frames(1);
    EXPECT_FALSE(active("Hud/Machine")) << "nothing hitched yet";
    hitch();
    frames(1);
    EXPECT_TRUE(active("Hud/Machine")) << "hitched, out of the field";
    driveTo(kInField);
    EXPECT_TRUE(active("hand"));
    driveTo(kOutside);
    EXPECT_FALSE(active("hand"));
    EXPECT_TRUE(active("Hud/Machine"));
    driveTo(kInField);
    hud().MachineActivation();
    EXPECT_TRUE(active("Hud/MachinePressed"));
    EXPECT_TRUE(active("Farm/Tractor/water_tanker/Water"));
    driveTo(kOutside);
    EXPECT_TRUE(active("Hud/Machine"));
    EXPECT_FALSE(active("Hud/MachinePressed"));
    EXPECT_FALSE(active("Farm/Tractor/water_tanker/Water"));
    EXPECT_EQ(drive().controlBtnPressed, 0);
    driveTo(kInField);  // back in: the idle look, and with the machine off nothing counts
    EXPECT_TRUE(active("Hud/Machine"));
    EXPECT_FALSE(active("Hud/MachinePressed"));
    driveTo(kOnPlant);
    EXPECT_EQ(drive().count, 0.0f);
    EXPECT_TRUE(active("Plant"));
}

// The combine carries its machine: once it has reached the field, its button stays out of it too,
// and pressed there it starts the harvest that goes on in the field.
TEST_F(FieldTest, TheCombinesButtonStaysOutOfTheFieldOnceItHasReachedIt) {
    start("Field", 5);
    frames(1);
    EXPECT_FALSE(active("Hud/Machine")) << "not yet at the field";
    driveTo(kInField);
    EXPECT_TRUE(active("Hud/Machine"));
    hud().MachineActivation();
    driveTo(kOutside);
    EXPECT_EQ(drive().controlBtnPressed, 0) << "leaving the field stops the work";
    EXPECT_TRUE(active("Hud/Machine"));
    EXPECT_FALSE(active("Hud/MachinePressed"));
    hud().MachineActivation();
    driveTo(kOnPlant);
    EXPECT_FLOAT_EQ(drive().count, LevelRules::harvesterPlantStep());
}

// Pressed away from the field the button just starts the work, which goes on into the field: the
// pressed look stays and the hint to press it does not come up.
TEST_F(FieldTest, SwitchedOnBeforeTheFieldTheMachineWorksOnInIt) {
    start("Field", 1);
    hitch();
    frames(1);
    hud().MachineActivation();
    EXPECT_TRUE(active("Farm/Tractor/water_tanker/Water"));
    driveTo(kInField);
    EXPECT_TRUE(active("Hud/MachinePressed"));
    EXPECT_FALSE(active("Hud/Machine"));
    EXPECT_FALSE(active("hand"));
    driveTo(kOnPlant);
    EXPECT_FLOAT_EQ(drive().count, 0.01f);
}

// A row of plants 4 apart, longer than the vehicle's 3, so it touches one at a time.
class PlantRowTest : public FarmFixture {
protected:
    static constexpr int kPlants = 340;
    void SetUp() override {
        level("Row", tractor(),
              R"({"repeat": {"count": )" + std::to_string(kPlants) + R"(, "step": [0, 0, 4]},
                         "object": )" +
                  volume("Plant{n}", "plants", {0, 1, 10}, {0.5f, 0.5f, 0.5f}) + "}");
    }
    static glm::vec3 plant(int n) { return {0.0f, 1.0f, 10.0f + 4.0f * static_cast<float>(n)}; }
};

TEST_F(PlantRowTest, SinglePrecisionStepsDecideWhichPlantCompletesTheLevel) {
    struct Case {
        int level;
        bool implement;
        int completingPlant;
        bool logsProgress;
    } cases[] = {{2, true, 102, false}, {9, true, 335, false}, {12, false, 335, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start("Row", c.level);
        engine->log().forgetSeen();
        if (c.implement) {
            drive().Machine = "Cultivator";
            drive().machineActive = 1;
        }
        hud().MachineActivation();
        int counted = 0;
        while (!handedOver() && counted < kPlants) {
            if (c.level == 2 && counted == 100) {
                EXPECT_LT(drive().count, 1.0f);
                EXPECT_NEAR(drive().count, 0.9999993f, 1e-7f);
            }
            driveTo(plant(counted++));
        }
        EXPECT_EQ(counted, c.completingPlant);
        EXPECT_TRUE(engine->log().seen("Complete"));
        EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
        EXPECT_EQ(engine->log().seen("0.003"), c.logsProgress);
    }
}

TEST_F(PlantRowTest, WithTheMachineButtonOffNothingCounts) {
    start("Row", 2);
    drive().machineActive = 1;
    for (int n = 0; n < 5; ++n) driveTo(plant(n));
    EXPECT_EQ(drive().count, 0.0f);
    EXPECT_TRUE(active("Plant4"));
}

// Worked wheat looks worked from the chase camera: where plants go when worked they are gone, and
// where they stay (and count again) they lie low, unlike the standing wheat beside them.
TEST_F(PlantRowTest, WorkedPlantsGoOrLieLowWhileTheRestStands) {
    struct Case {
        int level;
        bool stays;
    } cases[] = {{2, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        start("Row", c.level);
        drive().Machine = "Cultivator";
        drive().machineActive = 1;
        hud().MachineActivation();
        for (int n = 0; n < 3; ++n) driveTo(plant(n));
        EXPECT_EQ(active("Plant1"), c.stays);
        if (c.stays) {
            EXPECT_LT(path("Plant1").transform().localScale().y, 0.5f) << "lies low";
        }
        EXPECT_TRUE(active("Plant9"));
        EXPECT_FLOAT_EQ(path("Plant9").transform().localScale().y, 1.0f) << "still standing";
    }
}

}  // namespace
}  // namespace furrow::test
