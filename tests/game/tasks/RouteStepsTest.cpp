#include "engine/core/Euler.h"
#include "game/driving/TouchRace.h"
#include "tests/game/tasks/FarmFixture.h"

namespace furrow::test {
namespace {

const glm::vec3 kStart{0, 1, 0};
const glm::vec3 kGate{0, 1, 100};
const glm::vec3 kFirstTarget{0, 1, 200};
const glm::vec3 kSecondTarget{0, 1, 300};
const glm::vec3 kOpenPad{50, 1, 0};
const glm::vec3 kRoofedPad{50, 1, 50};

// A loading point (tagged "LoadingPoint", its sibling at child 1 shown when it is reached) on
// the ground under `at`, optionally beneath a roof.
std::string pad(const std::string& name, glm::vec3 at, bool roofed) {
    return R"({"name": ")" + name + R"(", "position": )" + vec(at - glm::vec3(0, 1, 0)) + R"(, "children": [)" +
           volume("Point", "LoadingPoint", {0, 0, 0}, {3, 0.2f, 3}) + R"(, {"name": "Unloader", "active": false})" +
           (roofed
                ? R"(, {"name": "Roof", "position": [0, 0.3, 0], "components": [{"type": "BoxCollider", "size": [3, 0.1, 3]}]})"
                : "") +
           "]}";
}

class RouteStepsTest : public FarmFixture {
protected:
    void SetUp() override {
        const std::string leaves = animated("LeafL", {"gateOpen", "gateClose"}) + "}," +
                                   animated("LeafR", {"GateOpen2", "GateClose2"}) + "}";
        level("Route", tractor(),
              volume("Gate", "Gate", kGate, {6, 4, 2}, leaves) + "," +
                  volume("T0", "tar", kFirstTarget, {4, 4, 4}, "", false) + "," +
                  volume("T1", "tar", kSecondTarget, {4, 4, 4}, "", false) + "," +
                  R"({"name": "Pointer", "components": [{"type": "FollowTarget", "Targets": ["T0", "T1"]}]},)" +
                  pad("OpenPad", kOpenPad, false) + "," + pad("RoofedPad", kRoofedPad, true));
        start("Route", 3);
    }
    int route() { return store->getInt("NextTarget"); }
};

TEST_F(RouteStepsTest, AGateOpensOnEnteringAndClosesOnLeavingWithoutAdvancingTheRoute) {
    driveTo(kGate);
    EXPECT_TRUE(animation("Gate/LeafL").isPlaying("gateOpen"));
    EXPECT_TRUE(animation("Gate/LeafR").isPlaying("GateOpen2"));
    driveTo(kStart);
    EXPECT_TRUE(animation("Gate/LeafL").isPlaying("gateClose"));
    EXPECT_TRUE(animation("Gate/LeafR").isPlaying("GateClose2"));
    EXPECT_FALSE(animation("Gate/LeafL").isPlaying("gateOpen"));
    EXPECT_EQ(route(), 0);
}

// A gate leaf that swings open over 1.2 s and shut again.
std::string swingingLeaf(const std::string& name, const std::string& open, const std::string& close) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Animation", "clips": {
        ")" +
           open + R"(": {"length": 1.2, "tracks": [{"rotation": [[0, [0, 0, 0]], [1.2, [0, -90, 0]]]}]},
        ")" +
           close + R"(": {"length": 1.2, "tracks": [{"rotation": [[0, [0, -90, 0]], [1.2, [0, 0, 0]]]}]}}}]})";
}

// A vehicle of two colliders, its body and an implement 4 behind: the gate opens as the first
// enters and closes only once the last has left, and the field is left only with the last too.
class LongVehicleTest : public FarmFixture {};

TEST_F(LongVehicleTest, ItEntersAVolumeWithItsFirstColliderAndLeavesWithItsLast) {
    level("Long",
          tractor(R"({"name": "water_tanker", "position": [0, 0, -4], "children": [{"name": "Water", "active": false}],
                             "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1]}]})"),
          volume("Gate", "Gate", kGate, {6, 4, 10},
                 swingingLeaf("LeafL", "gateOpen", "gateClose") + "," +
                     swingingLeaf("LeafR", "GateOpen2", "GateClose2")) +
              "," + volume("Wheat", "Untagged", {0, 1, 200}, {6, 4, 10}));
    start("Long", 3);
    drive().Machine = "water_tanker";
    drive().machineActive = 1;
    auto swung = [&] { return -deltaAngle(0.0f, path("Gate/LeafL").transform().localEulerAngles().y); };
    driveTo(kGate);
    seconds(0.5f);
    const float halfOpen = swung();
    EXPECT_GT(halfOpen, 20.0f);
    driveTo(kGate + glm::vec3(0, 0, 8));  // the body out, the tanker in: the gate goes on opening
    EXPECT_GE(swung(), halfOpen);
    EXPECT_TRUE(animation("Gate/LeafL").isPlaying("gateOpen"));
    driveTo(kGate + glm::vec3(0, 0, 14));
    EXPECT_TRUE(animation("Gate/LeafL").isPlaying("gateClose"));
    EXPECT_TRUE(animation("Gate/LeafR").isPlaying("GateClose2"));
    driveTo({0, 1, 200});
    hud().MachineActivation();
    driveTo({0, 1, 208});  // the body out, the tanker still in: the work goes on
    EXPECT_TRUE(active("Farm/Tractor/water_tanker/Water"));
    driveTo({0, 1, 212});
    EXPECT_FALSE(active("Farm/Tractor/water_tanker/Water"));
}

TEST_F(RouteStepsTest, AReachedTargetGoesAndThePointerRevealsTheNextOnce) {
    EXPECT_TRUE(active("T0"));
    EXPECT_FALSE(active("T1"));
    driveTo(kFirstTarget);
    EXPECT_FALSE(active("T0"));
    EXPECT_EQ(route(), 1);
    EXPECT_TRUE(active("T1"));
    driveTo(kStart);
    driveTo(kFirstTarget);  // a reached target stays gone
    EXPECT_EQ(route(), 1);
    driveTo(kSecondTarget);
    EXPECT_EQ(route(), 2);
    EXPECT_FALSE(active("T1"));
}

TEST_F(RouteStepsTest, TheProbeFindsALoadingPointOnlyWhenItIsTheFirstThingUnderTheVehicle) {
    struct Case {
        glm::vec3 spot;
        const char* pad;
        bool found;
    } cases[] = {{kOpenPad, "OpenPad", true}, {kRoofedPad, "RoofedPad", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        start("Route", 3);
        TouchRace& pedals = component<TouchRace>("HudCamera");
        pedals.isRacePressed = pedals.isbrakePressed = true;
        const int view = hud().cameraPosition;
        driveTo(c.spot);
        frames(10);  // once per point: it is gone after the first frame over it
        EXPECT_EQ(route(), c.found ? 1 : 0);
        EXPECT_EQ(pedals.isRacePressed, !c.found);
        EXPECT_EQ(pedals.isbrakePressed, !c.found);
        EXPECT_EQ(body().isKinematic, c.found);
        EXPECT_EQ(active(std::string(c.pad) + "/Point"), !c.found);
        EXPECT_EQ(active(std::string(c.pad) + "/Unloader"), c.found);
        EXPECT_EQ(hud().cameraPosition, c.found ? view % 6 + 1 : view);
    }
}

// A vehicle with none of the layout the steps address: no parent, no children, no HUD, no
// pedals; gates without leaves and a loading point without a parent.
class BareVehicleTest : public GameFixture {
protected:
    void SetUp() override {
        scene("Bare", R"({"objects": [
            {"name": "Bare", "components": [{"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"},
                                             {"type": "DriveScript"}]},)" +
                          volume("Gate", "Gate", {0, 0, 20}, {4, 4, 4}) + "," +
                          volume("Wheat", "Untagged", {0, 0, 40}, {4, 4, 4}) + "," +
                          volume("Plant", "plants", {0, 0, 40}, {1, 1, 1}) + "," +
                          volume("Crop Loading Point", "Untagged", {0, 0, 60}, {4, 4, 4}) + "," +
                          volume("EndPoint", "Untagged", {0, 0, 80}, {4, 4, 4}) + "," +
                          volume("Point", "LoadingPoint", {0, -1, 100}, {4, 0.2f, 4}) + "]}");
        store->setInt("Level", 12);
        load("Bare");
        frames(1);
    }
    void visit(glm::vec3 at, float stay) {
        path("Bare").transform().setPosition(at);
        seconds(stay);
        path("Bare").transform().setPosition({0, 0, 0});
        frames(2);
    }
};

TEST_F(BareVehicleTest, EveryStepSkipsWhatTheSceneLacksAndDoesTheRest) {
    DriveScript& drive = component<DriveScript>("Bare");
    drive.controlBtnPressed = 1;
    visit({0, 0, 20}, 0.1f);
    visit({0, 0, 40}, 0.1f);
    EXPECT_FLOAT_EQ(drive.count, 0.003f);  // the harvester path counted the plant
    visit({0, 0, 60}, 1.2f);               // two runs
    EXPECT_FLOAT_EQ(drive.count, 0.063f);
    visit({0, 0, 80}, 0.75f);  // two runs
    EXPECT_FLOAT_EQ(drive.count, 0.045f);
    visit({0, 0, 100}, 0.1f);
    EXPECT_FALSE(path("Point").activeSelf());
    EXPECT_EQ(store->getInt("NextTarget"), 1);
}

}  // namespace
}  // namespace furrow::test
