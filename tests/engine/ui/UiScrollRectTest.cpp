/*
 * Drives a UiScrollRect with simulated mouse, touch, wheel and keys, and reads back the content's
 * position.x and the velocity. The base fixture loads a view over content 1200 units wider than
 * itself, so position.x runs from 0, with the left edges together, down to -1200, with the right
 * edges together. Input is handed over first and takes effect in the frames run after it. The
 * wheel tests use that view as it is; the snap tests add stops and keys, and run many frames so
 * that the content can settle.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace furrow {
namespace {

using Events = std::vector<std::string>;

// A view across the screen (y 140 to 340 in GUI space) whose content is 2000 wide, with a
// button on the content at x 100 to 200, and a panel above the view at the top of the screen.
class UiScrollRectTest : public test::UiFixture {
protected:
    void SetUp() override { build(1200); }
    // The content is anchored to both sides of the view, so its width is 800 + extraWidth: 2000
    // for 1200, and 500 for -300.
    void build(float extraWidth) {
        uiScene(
            R"({"name": "View", "components": [{"type": "UiRect", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, 200]},
                       {"type": "UiImage", "color": "#00000000"}, {"type": "UiScrollRect", "content": "View/Content"}],
                    "children": [{"name": "Content", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "pivot": [0, 0.5], "size": [)" +
            std::to_string(extraWidth) + R"(, 0]}], "children": [)" + button("Go", {100, 50}, {100, 100}) + R"(]}]},
                   {"name": "Cover", "components": [)" +
            rect({0, 0}, {0, 0}, {0, 0}, {800, 160}) + R"(, {"type": "UiImage"}]})");
    }
    float x() { return rectOf("View/Content").position.x; }
    UiScrollRect& scroll() { return component<UiScrollRect>("View"); }
    // Presses at GUI x `from`, moves in `steps` frames to `to` and lets go, at height `y`.
    void drag(float from, float to, int steps = 10, float y = 240) {
        // The press gets a frame of its own before the first move. Fewer steps over the same
        // distance make a faster drag.
        input().pressMouse(0, at(from, y));
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            input().moveMouse(at(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), y));
            frames(1);
        }
        input().releaseMouse(0, at(to, y));
        frames(1);
    }
};

TEST_F(UiScrollRectTest, AMouseOrFingerDragMovesTheContentWithThePointer) {
    input().pressMouse(0, at(500, 240));
    frames(1);
    input().moveMouse(at(380, 250));
    frames(1);
    // Measured from the press: 380 - 500 = -120 here, and 450 - 500 = -50 after the way back.
    EXPECT_FLOAT_EQ(x(), -120.0f) << "only sideways";
    EXPECT_TRUE(scroll().dragging());
    input().moveMouse(at(450, 250));
    frames(1);
    EXPECT_FLOAT_EQ(x(), -50.0f);
    input().releaseMouse(0, at(450, 250));
    frames(1);
    input().touch(TouchPhase::Began, 3, at(600, 200));
    frames(1);
    // The mouse release may have left the content gliding, so the finger's travel is measured from
    // where the touch finds it.
    const float pressed = x();
    input().touch(TouchPhase::Moved, 3, at(500, 200));
    frames(1);
    EXPECT_FLOAT_EQ(x(), pressed - 100.0f);
    EXPECT_TRUE(scroll().dragging());
    input().touch(TouchPhase::Ended, 3, at(500, 200));
    frames(1);
    EXPECT_FALSE(scroll().dragging());
}

TEST_F(UiScrollRectTest, AReleasedDragGlidesOnSlowingDownAndStops) {
    drag(600, 400);
    const float released = x();
    EXPECT_LT(scroll().velocity(), -500.0f);
    frames(1);
    EXPECT_LT(x(), released) << "it goes on the way it was dragged";
    const float speed = scroll().velocity();
    seconds(0.5f);
    // The velocity is negative while the content moves left, so a greater value is a slower one.
    EXPECT_GT(scroll().velocity(), speed) << "and slows down";
    seconds(8.0f);
    EXPECT_EQ(scroll().velocity(), 0.0f);
    const float rest = x();
    frames(10);
    EXPECT_EQ(x(), rest);
    EXPECT_LT(rest, released - 100.0f);
}

TEST_F(UiScrollRectTest, TheContentsEdgesNeverComeInsideTheView) {
    drag(200, 500);
    EXPECT_EQ(x(), 0.0f) << "the left edge stays at the view's left";
    EXPECT_EQ(scroll().velocity(), 0.0f);
    // Four drags of 600 ask for 2400, twice the 1200 there is to scroll.
    for (int i = 0; i < 4; ++i) drag(700, 100, 5);
    seconds(3.0f);
    EXPECT_FLOAT_EQ(x(), -1200.0f) << "the right edge stays at the view's right";
    EXPECT_EQ(scroll().velocity(), 0.0f);
    build(-300);  // content 500 wide, narrower than the view
    drag(600, 300);
    seconds(1.0f);
    EXPECT_EQ(x(), 0.0f);
}

TEST_F(UiScrollRectTest, ADragFromAButtonTakesThePressSoNothingIsClicked) {
    // Five units are too few to turn the press into a drag; the fifty of the second try are
    // enough.
    drag(150, 145, 2);
    EXPECT_EQ(events, (Events{"Go:down", "Go:up", "Go:click"})) << "a short slide is still a tap";
    EXPECT_EQ(x(), 0.0f);
    events.clear();
    drag(150, 100, 5);
    EXPECT_EQ(events, (Events{"Go:down", "Go:up"})) << "the pointer is let go without a click once the drag starts";
    EXPECT_LT(x(), -40.0f);
}

TEST_F(UiScrollRectTest, PressesOutsideTheViewOrOnWhatCoversItDoNotScroll) {
    drag(600, 300, 10, 400);  // below the view
    drag(600, 300, 10, 150);  // on the panel that overlaps the view's top
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(scroll().velocity(), 0.0f);
    path("View").setActive(false);
    path("View").setActive(true);
    drag(600, 300, 10, 240);
    EXPECT_LT(x(), -250.0f) << "the view still works after being hidden and shown";
}

}  // namespace
}  // namespace furrow

namespace furrow {
namespace {

class UiScrollWheelTest : public UiScrollRectTest {};

TEST_F(UiScrollWheelTest, TheWheelScrollsTheRowUnderTheMouseOnly) {
    input().moveMouse(at(500, 240));
    input().scrollMouse({0, 1});
    frames(1);
    // This view has no stops, so the wheel moves it by the fixed step within one frame.
    EXPECT_FLOAT_EQ(x(), -UiScrollRect::kWheelStep);
    input().scrollMouse({0, -1});
    frames(1);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    input().scrollMouse({0, -1});  // past the left edge: held there
    frames(1);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    input().moveMouse(at(500, 60));  // over the panel above the view
    // Scrolled the way the content is free to move: at the left edge, -1 would leave it at 0 even
    // if the view took it.
    input().scrollMouse({0, 1});
    frames(1);
    EXPECT_FLOAT_EQ(x(), 0.0f);
}

}  // namespace
}  // namespace furrow

namespace furrow {
namespace {

// The same view with stops every 200 reference units, and the arrow keys moving it a stop.
class UiScrollSnapTest : public UiScrollRectTest {
protected:
    void SetUp() override {
        build(1200);
        // Set after build, which makes the component these fields belong to.
        scroll().snapStep = 200.0f;
        scroll().previousKey = "left";
        scroll().nextKey = "right";
    }
};

TEST_F(UiScrollSnapTest, ReleasedItSettlesAtTheNearestStopWithoutGliding) {
    // Each drag starts with the content at 0, so to - from is where it is let go. 430 - 700 = -270
    // is nearest to -200; -120 also goes to -200, but -80 goes back to 0. The last case pulls
    // right against the edge and stays at 0.
    struct Case {
        float from, to, stop;
    } cases[] = {{700, 430, -200}, {700, 520, -200}, {700, 580, -200}, {700, 620, 0}, {600, 20, -600}, {200, 700, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        rectOf("View/Content").position.x = 0.0f;  // the last case came to rest: start afresh
        frames(1);
        drag(c.from, c.to, 20);
        frames(60);
        EXPECT_FLOAT_EQ(x(), c.stop);
    }
}

TEST_F(UiScrollSnapTest, WhileHeldItFollowsThePointerOneToOne) {
    input().pressMouse(0, at(700, 240));
    frames(1);
    input().moveMouse(at(130, 240));
    frames(1);
    EXPECT_FLOAT_EQ(x(), -570.0f);
    frames(30);
    EXPECT_FLOAT_EQ(x(), -570.0f) << "held, it waits";
    input().releaseMouse(0, at(130, 240));
    frames(60);
    // Of the stops around -570, -600 is nearer than -400, so it moves on by 30.
    EXPECT_FLOAT_EQ(x(), -600.0f);
}

TEST_F(UiScrollSnapTest, TheKeysAndTheWheelMoveItOneStopAndStopAtTheEnds) {
    tap("right");
    // The second tap does not wait for the first move to settle, and must still count as a full
    // stop.
    tap("right");
    frames(60);
    EXPECT_FLOAT_EQ(x(), -400.0f);
    tap("left");
    frames(60);
    EXPECT_FLOAT_EQ(x(), -200.0f);
    input().moveMouse(at(500, 240));
    input().scrollMouse({0, 1});
    frames(60);
    EXPECT_FLOAT_EQ(x(), -400.0f);
    // Only four stops are left from -400 to the end, so the taps beyond them must change nothing.
    for (int i = 0; i < 10; ++i) tap("right");
    frames(60);
    EXPECT_FLOAT_EQ(x(), -1200.0f) << "the last stop: the content's right edge on the view's";
    for (int i = 0; i < 10; ++i) tap("left");
    frames(60);
    EXPECT_FLOAT_EQ(x(), 0.0f);
}

TEST_F(UiScrollSnapTest, UnderADialogTheKeysDoNotReachIt) {
    // The stops and the key are given in the scene, since this one takes the place of the view
    // that SetUp prepared. Dialog comes later and covers the whole screen with an image, which
    // keeps the key from the view until it is hidden.
    uiScene(
        R"({"name": "View", "components": [{"type": "UiRect", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, 200]},
                   {"type": "UiImage"}, {"type": "UiScrollRect", "content": "View/Content", "snapStep": 200, "nextKey": "right"}],
                "children": [{"name": "Content", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
                               "pivot": [0, 0.5], "size": [1200, 0]}]}]},
               {"name": "Dialog", "components": [)" +
        rect({0, 0}, {0, 0}, {0, 0}, {800, 480}) + R"(, {"type": "UiImage"}]})");
    tap("right");
    frames(30);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    path("Dialog").setActive(false);
    tap("right");
    frames(30);
    EXPECT_FLOAT_EQ(x(), -200.0f);
}

}  // namespace
}  // namespace furrow
