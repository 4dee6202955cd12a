/*
 * Drives buttons with simulated mouse, touch, key and gamepad input, then checks the events they
 * fire and where the focus lies. A test builds a scene from JSON, sends input and steps frames
 * before it reads a result; the buttons' bindings call the Recorder on "Log", which appends
 * "object:event" to `events`. That vector grows through a test, so an expectation lists the whole
 * history since the last events.clear(). The fixtures build on one another: ModalDialogTest lays a
 * dialog over two buttons, GamepadButtonsTest adds pad helpers to that scene, and
 * KeyboardFocusButtonsTest keeps the helpers but replaces the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneError.h"
#include "tests/engine/ui/UiFixture.h"

namespace furrow {
namespace {

using Events = std::vector<std::string>;

// Go covers x 100 to 200 and Other x 300 to 400, both y 100 to 160 in GUI space. The gap between
// them is what lets a test press at x 250 and hit neither.
class ButtonInputTest : public test::UiFixture {
protected:
    void SetUp() override {
        uiScene(button("Go", {100, 100}, {100, 60}, R"(, "shortcut": "p")") + "," +
                button("Other", {300, 100}, {100, 60}));
    }
};

// The release point differs from the press point but is still inside Go, so a small slide keeps
// the click.
TEST_F(ButtonInputTest, AClickFiresDownThenUpThenClick) {
    input().pressMouse(0, at(150, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down"}));
    input().releaseMouse(0, at(160, 120));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Go:up", "Go:click"}));
}

// The release lands on Other, yet the up goes to Go, which was pressed; Other records nothing
// because no press began on it.
TEST_F(ButtonInputTest, ReleasingElsewhereLetsGoWithoutAClick) {
    input().pressMouse(0, at(150, 130));
    frames(1);
    input().releaseMouse(0, at(350, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Go:up"})) << "a held pedal must not stick when the finger slides off";
}

// The release does land on Go. Without a press that began there it gives neither an up nor a
// click.
TEST_F(ButtonInputTest, PressingBesideAButtonDoesNothing) {
    input().pressMouse(0, at(250, 130));
    frames(1);
    input().releaseMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

// The ids 1 and 2 keep the two touches apart, so each release goes to the button its own touch
// pressed. Canceled still sends the up, so that nothing stays held, but leaves out the click that
// Ended brings.
TEST_F(ButtonInputTest, TouchesPressButtonsEachOnTheirOwn) {
    input().touch(TouchPhase::Began, 1, at(150, 130));
    input().touch(TouchPhase::Began, 2, at(350, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Other:down"}));
    input().touch(TouchPhase::Canceled, 1, at(150, 130));
    input().touch(TouchPhase::Ended, 2, at(350, 130));
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down", "Other:down", "Go:up", "Other:up", "Other:click"}))
        << "a cancelled touch clicks nothing";
}

TEST_F(ButtonInputTest, AShortcutKeyPressesOnDownAndClicksOnUp) {
    input().pressKey("p");
    frames(1);
    EXPECT_EQ(events, (Events{"Go:down"}));
    // Three more frames pass with the key still down; a press that repeated every frame would
    // raise the count above one.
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
    // Go stays visible here but is not interactable, which has to stop its shortcut as well as the
    // pointer. Both are sent before the same frame, so one empty list covers the two.
    component<Button>("Go").interactable = false;
    input().pressKey("p");
    input().pressMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonInputTest, APanelOverAButtonBlocksIt) {
    // Dialog comes after Go in the scene and so lies over it. It has a translucent UiImage and no
    // Button: an image alone is enough to stop the press, though it has nothing to fire itself.
    uiScene(button("Go", {100, 100}, {100, 60}) + R"(, {"name": "Dialog", "components": [)" +
            rect({0, 0}, {0, 0}, {0, 0}, {800, 480}) + R"(, {"type": "UiImage", "color": "#00000080"}]})");
    input().pressMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonInputTest, TheLabelOfAButtonPassesThePressToIt) {
    // Icon is 30 x 30 and centred on Go, so it spans x 135 to 165 and y 115 to 145, and the press
    // at (150, 130) lands on it. Go binds just onClick, which is why a single event is expected,
    // and that event carries Go's name, not Icon's.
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
    // The new scene has a button of the same name in the same place, so a hold remembered by name
    // or position would show up as an event on release. Clearing `events` after the load leaves
    // just what the release causes.
    uiScene(button("Go", {100, 100}, {100, 60}));
    events.clear();
    input().releaseMouse(0, at(150, 130));
    frames(1);
    EXPECT_TRUE(events.empty());
}

// A screen with two buttons under a dialog that covers it: the dialog's Yes and its cancel No.
class ModalDialogTest : public test::UiFixture {
protected:
    // The dialog is written last, so it lies over Play and Quit. Its size equals the whole 800 x
    // 480 screen, which is what makes it modal.
    void SetUp() override {
        uiScene(button("Play", {100, 100}, {100, 60}, R"(, "shortcut": "return")") + "," +
                button("Quit", {300, 100}, {100, 60}, R"(, "shortcut": "escape")") + "," + dialog(true));
    }
    // A full-screen dimmer with a panel and two buttons; `covers` false makes it a small box.
    static std::string dialog(bool covers) {
        // The panel's top left corner is at (0, 0), so the children's positions are also screen
        // positions. With `covers` false the panel is 300 x 200, and Yes and No at y 300 lie below
        // its edge.
        return R"({"name": "Dialog", "components": [)" +
               rect({0, 0}, {0, 0}, {0, 0}, covers ? glm::vec2(800, 480) : glm::vec2(300, 200)) +
               R"(, {"type": "UiImage"}], "children": [)" +
               button("Yes", {20, 300}, {100, 50}, R"(, "shortcut": "y")") + "," +
               button("No", {160, 300}, {100, 50}, R"(, "shortcut": "n", "cancel": true)") + "]}";
    }
};

// Return and then Y are tapped before the first check, so the list holding Yes's three events
// alone also proves that Return did nothing.
TEST_F(ModalDialogTest, OnlyTheOpenDialogsOwnButtonsTakeKeys) {
    tap("return");
    tap("y");
    EXPECT_EQ(events, (Events{"Yes:down", "Yes:up", "Yes:click"})) << "Return must not reach Play under the dialog";
    events.clear();
    path("Dialog").setActive(false);
    tap("return");
    EXPECT_EQ(events, (Events{"Play:down", "Play:up", "Play:click"}));
}

TEST_F(ModalDialogTest, EscapePressesTheTopmostDialogsCancelAndNeverWhatLiesBehind) {
    tap("escape");
    EXPECT_EQ(events, (Events{"No:down", "No:up", "No:click"}));
    events.clear();
    tap("n");  // its own key still works
    EXPECT_EQ(events, (Events{"No:down", "No:up", "No:click"}));
    events.clear();
    // Quit has Escape as its shortcut, so an empty list here shows that an open dialog without a
    // cancel swallows the key instead of letting it fall through.
    component<Button>("Dialog/No").cancel = false;  // a dialog without a cancel: Escape does nothing
    tap("escape");
    EXPECT_TRUE(events.empty());
    path("Dialog").setActive(false);
    tap("escape");
    EXPECT_EQ(events, (Events{"Quit:down", "Quit:up", "Quit:click"}));
}

TEST_F(ModalDialogTest, APanelThatLeavesPartOfTheScreenFreeIsNotModal) {
    // Play starts at x 500, well clear of the 300-wide panel, and its key must work although the
    // dialog is active and comes later in the scene.
    uiScene(button("Play", {500, 100}, {100, 60}, R"(, "shortcut": "return")") + "," + dialog(false));
    tap("return");
    EXPECT_EQ(events, (Events{"Play:down", "Play:up", "Play:click"}));
}

TEST_F(ModalDialogTest, AButtonRolledUpToNothingTakesNoKey) {
    // Both buttons have the shortcut "r", and Rate comes later. Its y scale of 0 leaves it no
    // height, so the key has to pass it over and reach Restart.
    uiScene(button("Restart", {100, 100}, {100, 60}, R"(, "shortcut": "r")") + "," +
            R"({"name": "Rate", "scale": [1, 0, 1], "components": [)" + rect({0, 0}, {0, 0}, {300, 100}, {100, 60}) +
            R"(, {"type": "UiImage"}, {"type": "Button", "onClick": ["Log.click"], "shortcut": "r"}]})");
    tap("r");
    EXPECT_EQ(events, (Events{"Restart:down", "Restart:up", "Restart:click"}));
}

// The gamepad: a focus the d-pad moves, A pressing it, B where Escape presses, and buttons'
// own controller buttons, all within the open dialog.
class GamepadButtonsTest : public ModalDialogTest {
protected:
    // Press and release get a frame each, so the down is handled in the first and the up and click
    // in the second.
    void pad(const char* button) {
        input().pressPadButton(button);
        frames(1);
        input().releasePadButton(button);
        frames(1);
    }
    // Gives null when no button has the focus. The focus can be held while out of view, so a
    // non-null result does not mean that it is shown.
    const Button* focused() { return engine->get<UiSystem>().buttons().focus().focused(); }
};

TEST_F(GamepadButtonsTest, TheFocusRestsOnTheConfirmingButtonAndAPressesIt) {
    path("Dialog").setActive(false);
    frames(1);
    EXPECT_EQ(focused(), nullptr) << "no focus until the gamepad is used";
    // One press does two things: it brings the focus to rest on Play and presses it, as the down,
    // up and click after the release show.
    input().pressPadButton("a");
    frames(1);
    EXPECT_EQ(focused(), &component<Button>("Play")) << "the button Return presses";
    input().releasePadButton("a");
    frames(1);
    EXPECT_EQ(events, (Events{"Play:down", "Play:up", "Play:click"}));
    events.clear();
    pad("right");
    EXPECT_EQ(focused(), &component<Button>("Quit"));
    pad("right");  // nothing further that way: it stays
    EXPECT_EQ(focused(), &component<Button>("Quit"));
    pad("a");
    EXPECT_EQ(events, (Events{"Quit:down", "Quit:up", "Quit:click"}));
    // No button in this scene has "p" as its shortcut, so the key changes the last device and
    // nothing else that is checked.
    input().pressKey("p");  // a key makes the keyboard the last input: the focus is kept, not shown
    frames(1);
    EXPECT_EQ(engine->get<Input>().lastDevice(), InputDevice::KeyboardMouse);
    EXPECT_EQ(focused(), &component<Button>("Quit"));
}

TEST_F(GamepadButtonsTest, InADialogTheFocusStaysInsideBPressesItsCancelAndAButtonsOwnPadButtonPressesIt) {
    // With no focus yet, the first direction only makes it appear. Yes is left of No in the same
    // row, so the later "right" is the first real move.
    pad("left");
    EXPECT_EQ(focused(), &component<Button>("Dialog/Yes")) << "the first that is no cancel";
    pad("up");  // Play and Quit lie behind the dialog
    EXPECT_EQ(focused(), &component<Button>("Dialog/Yes"));
    pad("right");
    EXPECT_EQ(focused(), &component<Button>("Dialog/No"));
    events.clear();
    pad("b");
    EXPECT_EQ(events, (Events{"No:down", "No:up", "No:click"}));
    events.clear();
    // The pad button is set on the live component, after the scene was built, and takes effect at
    // the next press.
    component<Button>("Dialog/Yes").pad = "x";
    pad("x");
    EXPECT_EQ(events, (Events{"Yes:down", "Yes:up", "Yes:click"}));
    events.clear();
    component<Button>("Play").pad = "start";  // behind the dialog: not reached
    pad("start");
    EXPECT_TRUE(events.empty());
    // The focus was on No, which goes with the dialog. It comes to rest on Play, the button with
    // the Return shortcut, and B now reaches Quit through its Escape shortcut.
    path("Dialog").setActive(false);
    frames(1);
    EXPECT_EQ(focused(), &component<Button>("Play")) << "the dialog gone, the focus comes to rest on the screen";
    pad("b");
    EXPECT_EQ(events, (Events{"Quit:down", "Quit:up", "Quit:click"})) << "B presses what Escape does";
}

TEST_F(GamepadButtonsTest, ButtonsThatAreNotFocusableAreNeverFocused) {
    path("Dialog").setActive(false);
    component<Button>("Play").focusable = false;
    component<Button>("Quit").focusable = false;
    pad("down");
    EXPECT_EQ(focused(), nullptr) << "a level's HUD: the d-pad steers and the focus does not show";
}

// A scene's names of keys and controller buttons are data: one that nothing has is refused as
// the scene is read, with its place, as any bad value is.
TEST_F(ButtonInputTest, AShortcutOrScrollKeyThatNoKeyHasRefusesTheScene) {
    // `component` is the JSON put into the scene, `pointer` the JSON path of the bad value and
    // `reason` the text expected. The scene holds one object with one component, so the paths
    // differ in the last part alone. Names must match exactly: "Right" is refused where "right" is
    // a key, and "enter" where "return" is.
    struct Case {
        const char* component;
        const char* pointer;
        const char* reason;
    } cases[] = {
        {R"({"type": "Button", "shortcut": "escpae"})", "/objects/0/components/0/shortcut",
         R"(no key is named "escpae")"},
        {R"({"type": "Button", "pad": "strat"})", "/objects/0/components/0/pad",
         R"(no gamepad button is named "strat")"},
        {R"({"type": "UiScrollRect", "previousKey": "lft"})", "/objects/0/components/0/previousKey",
         R"(no key is named "lft")"},
        {R"({"type": "UiScrollRect", "nextKey": "Right"})", "/objects/0/components/0/nextKey",
         R"(no key is named "Right")"},
        {R"({"type": "UiScrollRect", "centreKey": "enter"})", "/objects/0/components/0/centreKey",
         R"(no key is named "enter")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        scene("Bad", std::string(R"({"objects": [{"name": "Control", "components": [)") + c.component + "]}]}");
        try {
            // The load has to throw, so the line after it runs just when a bad name was accepted.
            // Catching SceneError alone means that another kind of exception also fails the test.
            load("Bad");
            ADD_FAILURE() << "the scene was built";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_EQ(e.reason(), c.reason);
        }
    }
    // "Ui" was loaded by SetUp, so five refused loads in a row must have left it in place.
    EXPECT_EQ(current(), "Ui") << "the scene that was running stays";
}

// The keyboard moves the same focus: the arrows and Tab bring it into view and move it, Return
// presses it rather than the button Return is the shortcut of, an arrow that is a button's own
// key presses that button instead, and a pointer pressed hides the focus again.
class KeyboardFocusButtonsTest : public GamepadButtonsTest {
protected:
    // Replaces the dialog scene of the base class. Play, Quit and Next stand in one row at y 100
    // and Rate stands below Play at y 300, so reading order is Play, Quit, Next, Rate.
    void SetUp() override {
        uiScene(button("Play", {100, 100}, {100, 60}, R"(, "shortcut": "return")") + "," +
                button("Quit", {300, 100}, {100, 60}) + "," +
                button("Next", {500, 100}, {100, 60}, R"(, "shortcut": "right")") + "," +
                button("Rate", {100, 300}, {100, 60}));
    }
    // Separate from focused(): a pointer press takes the focus out of view.
    bool inView() { return engine->get<UiSystem>().buttons().focus().visible(); }
};

TEST_F(KeyboardFocusButtonsTest, ArrowsAndTabMoveItReturnPressesItAndAClickHidesIt) {
    tap("down");
    EXPECT_TRUE(inView());
    EXPECT_EQ(focused(), &component<Button>("Play")) << "the first press shows it where it rests";
    tap("down");
    EXPECT_EQ(focused(), &component<Button>("Rate"));
    // Up returns from Rate to Play, so the Tab after it starts from the first button in reading
    // order.
    tap("up");
    tap("tab");
    EXPECT_EQ(focused(), &component<Button>("Quit")) << "Tab: the next in reading order";
    events.clear();
    tap("right");
    EXPECT_EQ(focused(), &component<Button>("Quit")) << "right is Next's own key";
    EXPECT_EQ(events, (Events{"Next:down", "Next:up", "Next:click"}));
    events.clear();
    tap("return");
    EXPECT_EQ(events, (Events{"Quit:down", "Quit:up", "Quit:click"})) << "Return presses the focus, not Play";
    // From Quit the first Tab goes to Next and the second to Rate; a third wraps round to Play.
    tap("tab");
    tap("tab");
    EXPECT_EQ(focused(), &component<Button>("Rate")) << "past Next, in the row below";
    tap("tab");
    EXPECT_EQ(focused(), &component<Button>("Play")) << "and round again";
    // The point (700, 400) is on no button: Next ends at x 600 and Rate at x 200. Any hiding of
    // the focus therefore comes from the press itself, not from a button being hit.
    input().pressMouse(0, at(700, 400));
    frames(1);
    input().releaseMouse(0, at(700, 400));
    frames(1);
    EXPECT_FALSE(inView());
    events.clear();
    tap("return");
    EXPECT_EQ(events, (Events{"Play:down", "Play:up", "Play:click"})) << "out of view, Return is Play's again";
    EXPECT_FALSE(inView()) << "Return is no key that moves the focus";
}

// A focused button that gives way to another in its place hands the focus on; a dialog that
// closes hands it to nothing that lay under it.
TEST_F(ModalDialogTest, TheFocusGoesToTheButtonInItsPlaceButNotThroughAClosedDialog) {
    // Under has the same rectangle as the dialog's Yes, so a hand-over by place alone would
    // wrongly choose it once the dialog closes. On and Off share a rectangle too, and there the
    // hand-over is wanted; Off starts inactive, so just one of them is there at a time.
    uiScene(button("Play", {100, 100}, {100, 60}, R"(, "shortcut": "return")") + "," +
            button("Under", {20, 300}, {100, 50}) + "," + dialog(true) + R"(, {"name": "Toggle", "components": [)" +
            rect({0, 0}, {0, 0}, {0, 0}, {0, 0}) + R"(], "children": [)" + button("On", {600, 20}, {100, 50}) + "," +
            R"({"name": "Off", "active": false, "components": [)" + rect({0, 0}, {0, 0}, {600, 20}, {100, 50}) +
            R"(, {"type": "UiImage"}, {"type": "Button"}]}]})");
    const ButtonFocus& focus = engine->get<UiSystem>().buttons().focus();
    tap("tab");
    // The limit of eight taps keeps the loop from running for ever if Tab does not reach the
    // button.
    for (int i = 0; i < 8 && focus.focused() != &component<Button>("Dialog/Yes"); ++i) tap("tab");
    path("Dialog").setActive(false);
    frames(1);
    EXPECT_EQ(focus.focused(), &component<Button>("Play")) << "it comes to rest, not on Under";
    for (int i = 0; i < 8 && focus.focused() != &component<Button>("Toggle/On"); ++i) tap("tab");
    // Both switches are made before the frame runs, so On's replacement is already active when the
    // focus has to leave it.
    path("Toggle/On").setActive(false);
    path("Toggle/Off").setActive(true);
    frames(1);
    EXPECT_EQ(focus.focused(), &component<Button>("Toggle/Off"));
    EXPECT_TRUE(focus.moved());
}

// The first Tab shows the focus on Play and the second moves it to Quit. After the reload it is
// back on Play, so being in view carries over to the next screen but the position does not.
TEST_F(KeyboardFocusButtonsTest, MovedByTheKeysItShowsOnTheNextScreenWhereItRests) {
    tap("tab");
    tap("tab");
    ASSERT_TRUE(inView());
    SetUp();  // the screen again, as a scene load brings it
    frames(1);
    EXPECT_TRUE(inView());
    EXPECT_EQ(focused(), &component<Button>("Play"));
}

TEST_F(KeyboardFocusButtonsTest, KeysThatFindNothingToFocusDoNotShowIt) {
    // With all four buttons out of reach of the focus, the arrow and Tab have no candidate; the
    // focus must stay null as well as hidden.
    for (const char* name : {"Play", "Quit", "Next", "Rate"}) component<Button>(name).focusable = false;
    tap("down");
    tap("tab");
    EXPECT_FALSE(inView()) << "a level being driven: the arrows drive";
    EXPECT_EQ(focused(), nullptr);
}

}  // namespace
}  // namespace furrow
