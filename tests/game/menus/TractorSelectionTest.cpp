/*
 * Calls the tractor chooser's methods directly and checks the stored choice, the visible objects
 * and the scene each button leads to. One scene gives the chooser two models, an arrow and a
 * dialog; another gives it none of them, to show that it starts with its fields unset.
 */
#include <gtest/gtest.h>

#include "game/menus/TractorSelection.h"
#include "tests/game/GameFixture.h"

namespace furrow {
namespace {

class TractorSelectionTest : public test::GameFixture {
protected:
    void SetUp() override {
        // Both models start hidden and the left arrow starts visible, so the first test can tell
        // what the screen changed by itself.
        scene("Chooser", R"({"objects": [
            {"name": "Screen", "components": [{"type": "TractorSelection", "Tractors": ["Models/A", "Models/B"],
                "leftBtn": "Ui/Left", "unlockDialogue": "Ui/Unlock"}]},
            {"name": "Models", "children": [{"name": "A", "active": false}, {"name": "B", "active": false}]},
            {"name": "Ui", "children": [{"name": "Left"}, {"name": "Unlock", "active": false}]}]})");
        scene("Bare", R"({"objects": [{"name": "Screen", "components": [{"type": "TractorSelection"}]}]})");
        scene("LevelSelection", R"({"objects": []})");
        scene("Main Menu", R"({"objects": []})");
    }
    TractorSelection& screen() { return component<TractorSelection>("Screen"); }
};

TEST_F(TractorSelectionTest, EnteringResetsTheChoiceAndShowsTheFirstModel) {
    // A choice other than 0 is stored first, otherwise the reset could not be seen.
    store->setInt("Tractor", 2);
    load("Chooser");
    frames(1);
    EXPECT_EQ(store->getInt("Tractor"), 0);
    EXPECT_FALSE(active("Ui/Left"));
    EXPECT_TRUE(active("Models/A"));
    EXPECT_FALSE(active("Models/B"));

    // Entering has already shown A, so it is hidden by hand to reveal whether Set() shows it
    // again.
    path("Models/A").setActive(false);
    store->setInt("Tractor", 1);  // Set shows the first model only for the choice 0
    screen().Set();
    EXPECT_FALSE(active("Models/A"));
}

TEST_F(TractorSelectionTest, AChooserWithoutModelsStillStarts) {
    load("Bare");
    frames(1);
    EXPECT_EQ(store->getInt("Tractor"), 0);
}

TEST_F(TractorSelectionTest, TheButtonsLeaveOrOpenTheDialog) {
    struct Case {
        void (TractorSelection::*press)();
        const char* scene;
    } cases[] = {{&TractorSelection::NextButton, "LevelSelection"}, {&TractorSelection::HomeButton, "Main Menu"}};
    for (const Case& c : cases) {
        load("Chooser");
        frames(1);
        (screen().*c.press)();
        // The new scene is checked only after a frame has run.
        frames(1);
        EXPECT_EQ(engine->scenes().current(), c.scene);
    }
    // The loop ended in another scene, so the chooser is loaded again for the button that stays in
    // it.
    load("Chooser");
    frames(1);
    screen().BuyButton();
    EXPECT_TRUE(active("Ui/Unlock"));
    EXPECT_EQ(engine->scenes().current(), "Chooser");
}

}  // namespace
}  // namespace furrow
