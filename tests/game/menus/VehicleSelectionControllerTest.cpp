/*
 * Runs the vehicle selection screen on a small written scene with four models, two arrows, a lock
 * image and two dialogs. Handlers are called directly, as the buttons would call them, and act at
 * once on models, dialogs and store, while the arrows and the lock follow in the next frame, so
 * the tests run a frame before reading those. Vehicles are indexed from 0 on the screen but stored
 * from 1: index 1 is owned when the key "Vehicle2" is 1, and choosing it stores 2 under "Vehicle".
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiText.h"
#include "game/menus/VehicleSelectionController.h"
#include "tests/game/menus/ShowroomFixture.h"

namespace furrow {
namespace {

// Four models, the lock image, the loading panel and the two dialogs, each with a controller
// whose "IsDialogDown" starts true (out of view) and picks the clip that moves it.
const char* const kScreen = R"({"objects": [
    {"name": "Screen", "components": [{"type": "VehicleSelectionController",
        "leftButton": "Ui/Left", "rightButton": "Ui/Right", "totalEarningText": "Ui/Cash", "lockedImage": "Ui/Lock",
        "loading": "Ui/Loading", "List": ["Models/A", "Models/B", "Models/C", "Models/D"],
        "Vehicle2Price": 300, "Vehicle3Price": 600, "Vehicle4Price": 900,
        "unlockDialogAnimator": "Ui/Unlock", "insufficientCashDialogAnimator": "Ui/NoCash"}]},
    {"name": "Models", "children": [{"name": "A", "position": [1, 2, 3]}, {"name": "B", "active": false, "position": [4, 5, 6]},
        {"name": "C", "active": false}, {"name": "D", "active": false}]},
    {"name": "Ui", "children": [
        {"name": "Left"}, {"name": "Right"}, {"name": "Lock", "active": false}, {"name": "Loading", "active": false},
        {"name": "Cash", "components": [{"type": "UiText"}]},
        {"name": "Unlock", "active": false, "components": [
            {"type": "Animation", "clips": {
                "up": {"length": 0.5, "tracks": [{"position": [[0, [0, -5, 0]], [0.5, [0, 0, 0]]]}]},
                "down": {"length": 0.5, "tracks": [{"position": [[0, [0, 0, 0]], [0.5, [0, -5, 0]]]}]}}},
            {"type": "Animator", "parameter": "IsDialogDown", "clipWhenTrue": "down", "clipWhenFalse": "up", "initialValue": true}]},
        {"name": "NoCash", "active": false, "components": [
            {"type": "Animation", "clips": {
                "up": {"length": 0.5, "tracks": [{"position": [[0, [0, -5, 0]], [0.5, [0, 0, 0]]]}]},
                "down": {"length": 0.5, "tracks": [{"position": [[0, [0, 0, 0]], [0.5, [0, -5, 0]]]}]}}},
            {"type": "Animator", "parameter": "IsDialogDown", "clipWhenTrue": "down", "clipWhenFalse": "up", "initialValue": true}]}]}
]})";

class VehicleSelectionControllerTest : public test::ShowroomFixture<VehicleSelectionController> {
protected:
    // Only sets up the scenes; each test calls enter() itself, after storing the keys the screen
    // should find.
    void SetUp() override { open(kScreen); }
    // True means out of view, so a raised dialog is one that is active and for which this returns
    // false.
    bool down(const std::string& dialog) { return component<Animator>(dialog).getBool("IsDialogDown"); }
    bool logged(const std::string& line) { return engine->log().seen(line); }
};

TEST_F(VehicleSelectionControllerTest, AFirstRunOwnsVehicleOneAndSelectChoosesItWithoutTouchingLevelOrSound) {
    // A value of its own, stored beforehand, so that a screen that reset the level would be
    // noticed.
    store->setInt("Level", 6);
    enter(120);
    // Nothing in the test stores this key: the screen itself grants the first vehicle.
    EXPECT_EQ(store->getInt("Vehicle1"), 1);
    EXPECT_FALSE(screen().isLocked);
    EXPECT_FALSE(active("Ui/Lock"));
    EXPECT_EQ(component<UiText>("Ui/Cash").text, " $ 120");
    EXPECT_EQ(store->getInt("Level"), 6);
    EXPECT_FLOAT_EQ(engine->get<AudioSystem>().globalVolume(), 1.0f);

    screen().SelectBUtton();
    EXPECT_EQ(store->getInt("Vehicle"), 1);
    EXPECT_TRUE(logged("Vehicle = 1"));
    EXPECT_TRUE(active("Ui/Loading"));
    // The loading panel shows at once, but the change of scene takes effect with the next frame.
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Level Selection");
}

TEST_F(VehicleSelectionControllerTest, TheArrowsHideAtTheEnds) {
    struct Case {
        int index;
        bool left, right;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, true}, {3, true, false}};
    for (const Case& c : cases) {
        enter();
        // Set directly, not through the arrows, so the arrows' visibility must come from the index
        // alone and not from the handler that last ran.
        screen().selectedVehicle = c.index;
        frames(1);
        EXPECT_EQ(active("Ui/Left"), c.left) << "index " << c.index;
        EXPECT_EQ(active("Ui/Right"), c.right) << "index " << c.index;
    }
}

TEST_F(VehicleSelectionControllerTest, CyclingShowsOneModelWhereItStands) {
    enter();
    screen().RightButton();
    EXPECT_FALSE(active("Models/A"));
    EXPECT_TRUE(active("Models/B"));
    // B keeps its own place and is not moved to A's (1, 2, 3).
    EXPECT_EQ(path("Models/B").transform().localPosition(), glm::vec3(4, 5, 6));
    // The handler has already swapped the models; the lock needs this frame.
    frames(1);
    EXPECT_TRUE(screen().isLocked);
    EXPECT_TRUE(active("Ui/Lock"));
}

TEST_F(VehicleSelectionControllerTest, SelectOnALockedVehicleRaisesTheDialogTheCashAllows) {
    // The first three rows have exactly the price, which is enough; the last two are 1 short, 299
    // of 300 and 899 of 900, and get the other dialog.
    struct Case {
        int index;
        int cash;
        const char* line;
        bool bought;
    } cases[] = {{1, 300, "Condition 1", true},
                 {2, 600, "Condition 2", true},
                 {3, 900, "Condition 3", true},
                 {1, 299, "else", false},
                 {3, 899, "else", false}};
    for (const Case& c : cases) {
        const std::string key = "Vehicle" + std::to_string(c.index + 1);
        // The store outlives each case, so a vehicle bought in an earlier row has to be locked
        // again before it is reused.
        store->setInt(key, 0);
        enter(c.cash);
        showVehicle(c.index);
        // Without this the "else" logged by the fourth case would satisfy the check in the fifth.
        engine->log().forgetSeen();
        screen().SelectBUtton();
        EXPECT_TRUE(logged(c.line)) << c.cash << " for " << key;
        const std::string raised = c.bought ? "Ui/Unlock" : "Ui/NoCash", other = c.bought ? "Ui/NoCash" : "Ui/Unlock";
        EXPECT_TRUE(active(raised));
        EXPECT_FALSE(down(raised));
        EXPECT_FALSE(active(other));
        EXPECT_EQ(store->getInt("Vehicle"), 0) << "a locked vehicle is not chosen";

        // Called in the cases without enough cash too, although that dialog was never raised
        // there: the handler must then take no money and unlock nothing. With the exact price, 300
        // less 300 leaves 0.
        screen().UnLockedDialogYesButton();  // checks the cash again
        EXPECT_TRUE(down("Ui/Unlock"));
        EXPECT_EQ(store->getInt("TotalEarning"), c.bought ? 0 : c.cash) << c.cash << " for " << key;
        EXPECT_EQ(store->getInt(key), c.bought ? 1 : 0) << c.cash << " for " << key;
        // The lock image follows the purchase only when a frame has recomputed it.
        frames(1);
        EXPECT_EQ(active("Ui/Lock"), !c.bought);
        screen().InSufcientCashDialogOkButton();
        EXPECT_TRUE(down("Ui/NoCash"));
    }
    // Index 2 is still owned, as no later row uses its key again; indexes 1 and 3 were locked
    // again by the last two rows.
    screen().selectedVehicle = 2;  // bought above
    frames(1);
    screen().SelectBUtton();
    EXPECT_EQ(store->getInt("Vehicle"), 3);
}

TEST_F(VehicleSelectionControllerTest, NoSendsTheUnlockDialogDownWithoutPaying) {
    // 500 covers the price of 300, so it is the unlock dialog that Select raises, and a payment
    // would show as 200 left.
    enter(500);
    showVehicle(1);
    screen().SelectBUtton();
    screen().UnLockedDialogNoButton();
    EXPECT_TRUE(down("Ui/Unlock"));
    EXPECT_EQ(store->getInt("TotalEarning"), 500);
    EXPECT_EQ(store->getInt("Vehicle2"), 0);
}

TEST_F(VehicleSelectionControllerTest, LoadLevelLoadsTheNamedSceneAtOnce) {
    enter();
    // Takes the scene's name as it is and needs no vehicle to be chosen first.
    screen().LoadLevel("Main Menu");
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Main Menu");
}

}  // namespace
}  // namespace furrow
