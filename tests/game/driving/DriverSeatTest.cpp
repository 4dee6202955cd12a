#include <gtest/gtest.h>

#include "game/driving/DriveScript.h"
#include "game/driving/DriverSeat.h"
#include "game/driving/SteeringController.h"
#include "game/driving/TouchRace.h"
#include "game/play/SmoothFollow2.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// Three tractors and a harvester, each with a camera target, and every control that picks the
// driven one from its own lists: the wheel, the pedals and the follow camera.
const char* const kSeats = R"({"objects": [
    {"name": "T1", "components": [{"type": "DriveScript"}], "children": [{"name": "Target"}]},
    {"name": "T2", "components": [{"type": "DriveScript"}], "children": [{"name": "Target"}]},
    {"name": "T3", "components": [{"type": "DriveScript"}], "children": [{"name": "Target"}]},
    {"name": "Harvester", "components": [{"type": "DriveScript"}], "children": [{"name": "Target"}]},
    {"name": "Steering", "components": [{"type": "SteeringController", "Harvester": "Harvester", "vehicles": ["T1", "T2", "T3"]}]},
    {"name": "HudCamera", "components": [{"type": "TouchRace", "Harvester": "Harvester", "vehicles": ["T1", "T2", "T3"]}]},
    {"name": "Camera", "components": [{"type": "SmoothFollow2", "CameraTargets": ["T1/Target", "T2/Target", "T3/Target"],
                                       "harvesterTarget": "Harvester/Target"}]}]})";

class DriverSeatTest : public GameFixture {
protected:
    DriverSeatTest() { scene("Seats", kSeats); }
    void start(int level, int vehicle) {
        store->setInt("Level", level);
        store->setInt("Vehicle", vehicle);
        load("Seats");
        frames(1);
    }
    // The vehicle each control drives, by name; "-" for none.
    std::vector<std::string> driven() {
        auto name = [](const GameObject* o) { return o ? o->name() : std::string("-"); };
        const Transform* target = component<SmoothFollow2>("Camera").target;
        return {name(component<SteeringController>("Steering").Vehicle),
                name(component<TouchRace>("HudCamera").Vehicle), target ? name(&target->parent()->gameObject()) : "-"};
    }
};

TEST_F(DriverSeatTest, EveryControlDrivesTheSameVehicleChosenOnceWhenTheSceneStarts) {
    struct Case {
        int level, vehicle;
        const char* chosen;
    } cases[] = {{1, 2, "T2"}, {3, 3, "T3"}, {12, 2, "Harvester"}, {2, 0, "T1"}, {2, 4, "T1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.vehicle));
        start(c.level, c.vehicle);
        EXPECT_EQ(driven(), (std::vector<std::string>(3, c.chosen)));
        EXPECT_EQ(DriverSeat::of(component<TouchRace>("HudCamera")).wheel, &component<SteeringController>("Steering"));
    }
    // A change of the store within the scene changes no one's mind; the next scene's seat reads it.
    start(1, 1);
    store->setInt("Vehicle", 3);
    component<SteeringController>("Steering").checkVehicles();
    component<TouchRace>("HudCamera").checkVehicles();
    component<SmoothFollow2>("Camera").checkVehicles();
    EXPECT_EQ(driven(), (std::vector<std::string>(3, "T1")));
    load("Seats");
    frames(1);
    EXPECT_EQ(driven(), (std::vector<std::string>(3, "T3")));
}

TEST_F(DriverSeatTest, OnlyTheDrivenVehicleHearsTheWheelAndThePedals) {
    start(1, 2);
    component<TouchRace>("HudCamera").onPointerDownRaceButton();
    SteeringController& wheel = component<SteeringController>("Steering");
    wheel.total = 100.0f;  // let go: it returns a step this frame, and the steer follows
    frames(1);
    ASSERT_GT(wheel.total, 0.0f);
    for (const char* v : {"T1", "T2", "T3", "Harvester"}) {
        const bool driven = std::string(v) == "T2";
        EXPECT_EQ(component<DriveScript>(v).accelerator, driven ? 1.0f : 0.0f) << v;
        EXPECT_FLOAT_EQ(component<DriveScript>(v).steer, driven ? wheel.total / 10.0f : 0.0f) << v;
    }
}

}  // namespace
}  // namespace furrow::test
