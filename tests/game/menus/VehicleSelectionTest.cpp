/*
 * Checks the showroom screen where a vehicle is looked at, bought and chosen. The first fixture
 * builds a small scene from the JSON in kScreen; tests call enter(), sometimes with an amount of
 * cash, press buttons by calling the screen's methods, and read results from the store, the object
 * tree and the audio volume. Button calls change models, dialogs and stored values at once, while
 * the arrows, the lock, the cash label and scene changes are read after a frame. The second
 * fixture loads the real scene, to check that its tractors, prices and dialog text agree with the
 * code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiText.h"
#include "game/menus/VehicleSelection.h"
#include "tests/game/menus/ShowroomFixture.h"

namespace furrow {
namespace {

// The screen reduced to what it touches: three models with their panels, the arrows, Select
// and Buy, the cash label and the two dialogs. The unlock dialog waits above, at y = 4.
const char* const kScreen = R"({"objects": [
    {"name": "Screen", "components": [{"type": "VehicleSelection",
        "leftButton": "Ui/Left", "rightButton": "Ui/Right", "selectButton": "Ui/Select", "totalEarningTxt": "Ui/Cash",
        "unlockDialog": "Ui/Unlock", "insuficientCash": "Ui/NoCash", "buyBtn": "Ui/Buy",
        "List": ["Models/A", "Models/B", "Models/C"], "Vehicle2Price": 300, "Vehicle3Price": 600,
        "Car_Specs": ["Ui/SpecA", "Ui/SpecB", "Ui/SpecC"]}]},
    {"name": "Models", "children": [{"name": "A", "position": [1, 2, 3]}, {"name": "B", "active": false}, {"name": "C", "active": false}]},
    {"name": "Ui", "children": [
        {"name": "Left"}, {"name": "Right"}, {"name": "Select"}, {"name": "Buy", "active": false},
        {"name": "Cash", "components": [{"type": "UiText"}]},
        {"name": "Unlock", "active": false, "position": [7, 4, 9]}, {"name": "NoCash", "active": false},
        {"name": "SpecA"}, {"name": "SpecB", "active": false}, {"name": "SpecC", "active": false}]}
]})";

// Opening kScreen before the test body means no test has to name the scene; enter() then starts
// the screen, again in tests that run several cases.
class VehicleSelectionTest : public test::ShowroomFixture<VehicleSelection> {
protected:
    void SetUp() override { open(kScreen); }
    float volume() { return engine->get<AudioSystem>().globalVolume(); }
};

TEST_F(VehicleSelectionTest, AFirstRunOwnsVehicleOneAndSelectChoosesIt) {
    // Seven is there to be overwritten: entering the screen has to put Level back to 1.
    store->setInt("Level", 7);
    enter(250);
    EXPECT_EQ(store->getInt("Vehicle1"), 1);
    EXPECT_EQ(store->getInt("Level"), 1);
    EXPECT_FALSE(screen().isLocked);
    EXPECT_TRUE(active("Ui/Select"));
    EXPECT_FALSE(active("Ui/Buy"));
    EXPECT_EQ(component<UiText>("Ui/Cash").text, " $ 250");
    store->setInt("TotalEarning", 40);  // the label follows the store every frame
    frames(1);
    EXPECT_EQ(component<UiText>("Ui/Cash").text, " $ 40");

    screen().NextButton();
    // The stored choice counts from one while selectedVehicle counts from zero, so index 0 is
    // saved as 1. It is written by the press itself; the scene change shows only after the next
    // frame.
    EXPECT_EQ(store->getInt("Vehicle"), 1);
    frames(1);
    EXPECT_EQ(current(), "Level Selection");
}

TEST_F(VehicleSelectionTest, TheArrowsHideAtTheEnds) {
    // Left hides at index 0 and Right at the last index. With a single vehicle index 0 is both,
    // and the result for the last place wins: Left stays shown and Right is hidden.
    struct Case {
        size_t vehicles;
        int index;
        bool left, right;
    } cases[] = {{3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}, {1, 0, true, false}};
    for (const Case& c : cases) {
        enter();
        screen().List.resize(c.vehicles);
        // The index is set directly, without an arrow press, so the frame that follows has to work
        // out both arrows from the index and the list size alone.
        screen().selectedVehicle = c.index;
        frames(1);
        EXPECT_EQ(active("Ui/Left"), c.left) << c.vehicles << " vehicles, index " << c.index;
        EXPECT_EQ(active("Ui/Right"), c.right) << c.vehicles << " vehicles, index " << c.index;
    }
}

TEST_F(VehicleSelectionTest, CyclingShowsOneModelAndItsPanelAtTheDisplayPosition) {
    enter();
    screen().RightButton();
    EXPECT_FALSE(active("Models/A"));
    EXPECT_TRUE(active("Models/B"));
    EXPECT_FALSE(active("Ui/SpecA"));
    EXPECT_TRUE(active("Ui/SpecB"));
    // Model A is authored at 1, 2, 3 and the other two without a position, so this proves that the
    // screen moves all three, including those still hidden.
    for (const char* model : {"Models/A", "Models/B", "Models/C"})
        EXPECT_EQ(path(model).transform().localPosition(), VehicleSelection::kDisplayPosition) << model;
    // From index 1 this goes to 2 and back to 1. Vehicle three must take its panel with it when it
    // is left, or two panels would overlap.
    screen().RightButton();
    screen().LeftButton();
    EXPECT_EQ(screen().selectedVehicle, 1);
    EXPECT_TRUE(active("Models/B"));
    EXPECT_FALSE(active("Models/C"));
    EXPECT_FALSE(active("Ui/SpecC"));
    // The lock and the choice between Buy and Select follow the shown vehicle in the frame update,
    // so they are read after a frame.
    frames(1);
    EXPECT_TRUE(screen().isLocked);
    EXPECT_TRUE(active("Ui/Buy"));
    EXPECT_FALSE(active("Ui/Select"));
}

TEST_F(VehicleSelectionTest, BuyAndYesPayTheExactPriceOrShowTheShortfall) {
    // The amounts sit on both sides of each price: 300 buys vehicle two and leaves 0, 299 buys
    // nothing and stays 299, and 1000 buys vehicle three and leaves 400.
    struct Case {
        int index;
        int cash;
        bool bought;
    } cases[] = {{1, 300, true}, {1, 299, false}, {2, 600, true}, {2, 599, false}, {2, 1000, true}};
    for (const Case& c : cases) {
        const std::string key = "Vehicle" + std::to_string(c.index + 1);
        // Ownership outlasts a round because it is in the store. Without this reset the 599 case
        // would find vehicle three already bought by the 600 case before it.
        store->setInt(key, 0);
        enter(c.cash);
        showVehicle(c.index);
        screen().BuyButton();
        EXPECT_TRUE(active("Ui/Unlock"));
        screen().yesButton();
        EXPECT_FALSE(active("Ui/Unlock"));
        const int price = c.index == 1 ? 300 : 600;
        EXPECT_EQ(store->getInt("TotalEarning"), c.bought ? c.cash - price : c.cash) << c.cash << " for " << key;
        EXPECT_EQ(store->getInt(key), c.bought ? 1 : 0) << c.cash << " for " << key;
        EXPECT_EQ(active("Ui/NoCash"), !c.bought) << c.cash << " for " << key;
        // The purchase is in the store already; Buy and Select swap only when a frame has read it.
        frames(1);
        EXPECT_EQ(active("Ui/Buy"), !c.bought);
        EXPECT_EQ(active("Ui/Select"), c.bought);
        screen().OKButton();
        EXPECT_FALSE(active("Ui/NoCash"));
    }
    screen().NextButton();  // the vehicle just bought is chosen by the next Select
    EXPECT_EQ(store->getInt("Vehicle"), 3);
}

TEST_F(VehicleSelectionTest, NoClosesTheDialogAndAnOwnedVehicleIsNeverPaidForAgain) {
    enter(900);
    showVehicle(1);
    screen().BuyButton();
    screen().noButton();
    EXPECT_FALSE(active("Ui/Unlock"));
    EXPECT_EQ(store->getInt("TotalEarning"), 900);
    // 900 less 300 leaves 600, which is exactly the price of vehicle three. The wrong purchase
    // further down would therefore go through and be noticed.
    screen().BuyButton();
    screen().yesButton();
    EXPECT_EQ(store->getInt("TotalEarning"), 600);
    // Buy on the third, then the arrow keys (live behind the dialog) go back to the owned second.
    showVehicle(2);
    screen().BuyButton();
    showVehicle(1);
    // Yes acts on the vehicle shown now, not the one Buy was pressed for. Paying for vehicle two
    // again would leave 300 and buying vehicle three would leave 0, so an unchanged 600 rules out
    // both.
    screen().yesButton();
    EXPECT_EQ(store->getInt("TotalEarning"), 600);
    EXPECT_EQ(store->getInt("Vehicle3"), 0);
    EXPECT_FALSE(active("Ui/NoCash"));
}

TEST_F(VehicleSelectionTest, SelectOnALockedVehicleSlidesTheDialogOnlyWhenTheCashCoversIt) {
    enter(299);
    showVehicle(1);
    screen().NextButton();  // one below the price: nothing at all
    // The slide further down is over within 61 frames, so 70 frames without movement show that
    // none was started.
    frames(70);
    EXPECT_EQ(path("Ui/Unlock").transform().position(), glm::vec3(7, 4, 9));
    EXPECT_FALSE(active("Ui/Unlock"));
    EXPECT_FALSE(active("Ui/NoCash"));
    EXPECT_EQ(current(), "Showroom");
    EXPECT_EQ(store->getInt("Vehicle"), 0);

    store->setInt("TotalEarning", 300);
    // BuyButton makes the dialog active and NextButton starts its slide. The height is then
    // sampled after every frame, so that the shape of the movement can be checked as well as its
    // end.
    screen().BuyButton();
    screen().NextButton();
    std::vector<float> ys;
    for (int i = 0; i < 61; ++i) {
        frames(1);
        ys.push_back(path("Ui/Unlock").transform().position().y);
    }
    EXPECT_GT(ys[5], VehicleSelection::kDialogY) << "it comes down from where it waited";
    EXPECT_LT(ys[5], 4.0f);
    // The dialog travels 5 units, from 4 down to -1, so a tenth too far is about -1.5. The limit
    // of -1.4 leaves room for the lowest point falling between two frames.
    EXPECT_LT(*std::min_element(ys.begin(), ys.end()), -1.4f) << "ease-out-back overshoots by a tenth";
    EXPECT_LT(ys[56], -1.005f) << "and settles only at the end of its second";
    // The comparison is exact: the slide has to finish on its target, with x and z still as
    // authored.
    EXPECT_EQ(path("Ui/Unlock").transform().position(), glm::vec3(7, -1, 9));
    EXPECT_TRUE(active("Ui/Unlock"));
    EXPECT_EQ(store->getInt("TotalEarning"), 300) << "the slide pays nothing";
}

TEST_F(VehicleSelectionTest, SoundIsMutedForTwoSecondsOfGameTimeWhenItIsOn) {
    enter();  // "volume" absent reads 0: sound on
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    engine->time().timeScale = 0.0f;
    seconds(3.0f);
    EXPECT_FLOAT_EQ(volume(), 0.0f) << "the wait counts game time";
    engine->time().timeScale = 1.0f;
    // Time stood still for the first three seconds, so only these 1.9 count and the sound is still
    // off. Another 0.2 makes 2.1 and passes the two-second mark.
    seconds(1.9f);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(volume(), 1.0f);

    engine->get<AudioSystem>().setGlobalVolume(0.0f);  // as the main menu leaves it when muted
    // The stored key runs opposite to the audio volume: 1 means muted and 0 means sound on.
    store->setInt("volume", 1);
    enter();
    seconds(3.0f);
    EXPECT_FLOAT_EQ(volume(), 0.0f) << "a player's mute is left alone";
}

TEST_F(VehicleSelectionTest, LeavingDuringTheMuteBringsTheSoundBack) {
    enter();
    // Home is pressed well before the two seconds are over, so the wait cannot have restored the
    // volume; leaving the screen has to do it.
    screen().HomeButton();
    frames(1);
    EXPECT_EQ(current(), "Main Menu");
    EXPECT_FLOAT_EQ(volume(), 1.0f);
}

// Loads the game's own scene by name, so mistakes in the scene data show up here and not only
// mistakes in the screen's code.
class ShowroomSceneTest : public test::GameFixture {
protected:
    ShowroomSceneTest() : GameFixture(true) {}
};

TEST_F(ShowroomSceneTest, TheThreeTractorsStandStillAtTheDisplayPositionOneAtATime) {
    load("Vehicle Selection");
    frames(1);
    VehicleSelection& s = component<VehicleSelection>("VehicleSelection");
    ASSERT_EQ(s.List.size(), 3u);
    EXPECT_EQ(s.Vehicle2Price, 300);
    EXPECT_EQ(s.Vehicle3Price, 600);
    for (int step = 0; step < 3; ++step) {
        GameObject& shown = *s.List[static_cast<size_t>(step)];
        EXPECT_EQ(shown.name(), "Tractor" + std::to_string(step + 1));
        // Two seconds give physics time to push or drop a tractor that is not held in place; a
        // kinematic body is not moved by forces or gravity.
        seconds(2.0f);
        const float away = glm::distance(shown.transform().position(), VehicleSelection::kDisplayPosition);
        EXPECT_LT(away, 1e-3f) << shown.name() << " moved";
        EXPECT_TRUE(shown.getComponent<RigidBody>()->isKinematic);
        for (GameObject* other : s.List) EXPECT_EQ(other->activeSelf(), other == &shown) << other->name();
        EXPECT_TRUE(s.Car_Specs[static_cast<size_t>(step)]->gameObject().activeSelf());
        // Two presses are enough to show three tractors, so the last round does not press again.
        if (step < 2) s.RightButton();
    }
}

TEST_F(ShowroomSceneTest, ThePurchaseDialogNamesTheTractorAskedAboutAndItsPrice) {
    // 450 covers the 300 of tractor 2 but not the 600 of tractor 3, so the same sentence is
    // checked for a price within reach and one beyond it.
    store->setInt("TotalEarning", 450);
    load("Vehicle Selection");
    frames(1);
    VehicleSelection& s = component<VehicleSelection>("VehicleSelection");
    const UiText& line = component<UiText>("Ui/UnlockDialog/Panel/Body");
    for (int index : {1, 2}) {
        s.RightButton();
        s.BuyButton();
        // The text is read straight after BuyButton with no frame between, so the press itself
        // must have filled in the name, price and cash.
        EXPECT_EQ(line.text,
                  index == 1 ? "Tractor 2 costs $ 300. You have $ 450." : "Tractor 3 costs $ 600. You have $ 450.");
        s.noButton();
    }
}

}  // namespace
}  // namespace furrow
