#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace furrow {
namespace {

using Events = std::vector<std::string>;

class ButtonInputTest : public test::UiFixture {
protected:
    void SetUp() override {
        uiScene(button("Go", {100, 100}, {100, 60}, R"(, "shortcut": "p")") + "," + button("Other", {300, 100}, {100, 60}));
    }
};

TEST_F(ButtonInputTest, AClickFiresDownThenUpThenClick) {
    input().pressMouse(0, at(150, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down"}));
    input().releaseMouse(0, at(160, 120));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Go:up", "Go:click"}));
}

TEST_F(ButtonInputTest, ReleasingElsewhereLetsGoWithoutAClick) {
    input().pressMouse(0, at(150, 130));
    frames(1);
    input().releaseMouse(0, at(350, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Go:up"})) << "a held pedal must not stick when the finger slides off";
}

TEST_F(ButtonInputTest, PressingBesideAButtonDoesNothing) {
    input().pressMouse(0, at(250, 130));
    frames(1);
    input().releaseMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonInputTest, TouchesPressButtonsEachOnTheirOwn) {
    input().touch(TouchPhase::Began, 1, at(150, 130));
    input().touch(TouchPhase::Began, 2, at(350, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Other:down"}));
    input().touch(TouchPhase::Canceled, 1, at(150, 130));
    input().touch(TouchPhase::Ended, 2, at(350, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Other:down", "Go:up", "Other:up", "Other:click"})) << "a cancelled touch clicks nothing";
}

TEST_F(ButtonInputTest, AShortcutKeyPressesOnDownAndClicksOnUp) {
    input().pressKey("p");
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down"}));
    frames(3);
    EXPECT_EQ(events.size(), 1u) << "holding the key fires nothing more";
    input().releaseKey("p");
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Go:up", "Go:click"}));
}

TEST_F(ButtonInputTest, HiddenOrCoveredButtonsTakeNoPointer) {
    path("Other").setActive(false);
    input().pressMouse(0, at(350, 130));
    frames(1);
    input().releaseMouse(0, at(350, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
    component<Button>("Go").interactable = false;
    input().pressKey("p");
    input().pressMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonInputTest, APanelOverAButtonBlocksIt) {
    uiScene(button("Go", {100, 100}, {100, 60}) + R"(, {"name": "Dialog", "components": [)" + rect({0, 0}, {0, 0}, {0, 0}, {800, 480}) +
            R"(, {"type": "UiImage", "color": "#00000080"}]})");
    input().pressMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonInputTest, TheLabelOfAButtonPassesThePressToIt) {
    uiScene(R"({"name": "Go", "components": [)" + rect({0, 0}, {0, 0}, {100, 100}, {100, 60}) +
            R"(, {"type": "Button", "onClick": ["Log.click"]}], "children": [{"name": "Icon", "components": [)" +
            rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30}) + R"(, {"type": "UiImage"}]}]})");
    input().pressMouse(0, at(150, 130));
    frames(1);
    input().releaseMouse(0, at(150, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:click"}));
}

TEST_F(ButtonInputTest, AButtonHeldWhenTheSceneGoesIsForgotten) {
    input().pressMouse(0, at(150, 130));
    frames(1);
    uiScene(button("Go", {100, 100}, {100, 60}));
    events.clear();
    input().releaseMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace furrow
