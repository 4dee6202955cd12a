#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/state/LevelRules.h"
#include "game/tasks/FollowTarget.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// Every level scene, played through the player's controls on the real loader, physics and store:
// hitch the implement behind the start (a short reverse), drive the road steering by the route
// pointer as a player does, switch the machine on when its button shows, and wait for the
// result screen.
struct LevelCase {
    int level;
    const char* machine;  // the implement's object name; empty on the harvester levels
};

class AllLevelsTest : public GameFixture, public ::testing::WithParamInterface<LevelCase> {
protected:
    AllLevelsTest() : GameFixture(true) {}
    bool shown(const std::string& p) { return path(p).activeInHierarchy(); }
    // The steering a player gives to head for the pointer's target: full lock past 15 degrees
    // off, none once the target is close or behind (then the road runs on straight).
    float steerTowards(const Transform& vehicle, const FollowTarget& pointer) {
        if (!pointer.target) return 0.0f;
        glm::vec3 to = pointer.target->position() - vehicle.position();
        glm::vec3 ahead = vehicle.forward();
        to.y = ahead.y = 0.0f;
        if (glm::length(to) < 8.0f || glm::dot(to, ahead) <= 0.0f) return 0.0f;
        const float off = glm::degrees(std::atan2(glm::cross(ahead, to).y, glm::dot(ahead, to)));
        return std::clamp(off / 15.0f, -1.0f, 1.0f);
    }
};

TEST_P(AllLevelsTest, TheLevelCanBeFinishedWithTheChosenVehicle) {
    const LevelCase c = GetParam();
    const int vehicle = c.level % 3 + 1;
    const std::string scene = "Level" + std::to_string(c.level);
    store->setInt("Level", c.level);
    store->setInt("Vehicle", vehicle);
    load(scene);
    frames(2);
    const std::string driven = LevelRules::isHarvesterLevel(c.level) ? "Farm/Harvester" : "Farm/Tractor" + std::to_string(vehicle);
    DriveScript& drive = component<DriveScript>(driven);
    ASSERT_EQ(component<HudCameraScript>("HudCamera").driveScript, &drive);
    ASSERT_FLOAT_EQ(component<HudCameraScript>("HudCamera").totalTime, *LevelRules::timeLimit(c.level));

    if (*c.machine) {
        seconds(1.0f);
        input().holdAxis("Vertical", -0.4f);
        seconds(1.2f);
        input().holdAxis("Vertical", 0.0f);
        seconds(1.0f);
        EXPECT_EQ(drive.Machine, c.machine);
        EXPECT_EQ(drive.machineActive, 1);
        EXPECT_EQ(store->getInt("NextTarget"), 1);
    }
    input().holdAxis("Vertical", 1.0f);
    int framesLeft = static_cast<int>(*LevelRules::timeLimit(c.level) * 60.0f);
    const FollowTarget& pointer = component<FollowTarget>(driven + "/Marker");
    const Transform& body = path(driven).transform();
    while (engine->scenes().current() == scene && framesLeft-- > 0) {
        input().holdAxis("Horizontal", steerTowards(body, pointer));
        if (shown("Ui/Hud/Machine")) component<Button>("Ui/Hud/Machine").fire(Button::Event::Click);
        frames(1);
    }
    ASSERT_EQ(engine->scenes().current(), "Game Over") << "NextTarget " << store->getInt("NextTarget") << ", count " << drive.count;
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
