#include <cmath>
#include <functional>

#include "engine/core/Euler.h"
#include "engine/ui/UiSystem.h"
#include "game/driving/DriveScript.h"
#include "game/driving/SteeringController.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The wheel on an 800 x 480 screen feeding a vehicle's drive controller.
class WheelFixture : public GameFixture {
protected:
    explicit WheelFixture(PlatformKind platform) : GameFixture(false, platform, false, 800, 480) {
        scene("Wheel", R"({"objects": [
            {"name": "Car", "components": [{"type": "DriveScript"}]},
            {"name": "Steering", "components": [{"type": "SteeringController", "vehicles": ["Car"], "touchRectTexture": "steering_wheel"}]}]})");
        store->setInt("Vehicle", 1);
        load("Wheel");
        frames(1);  // started and laid out
    }
    SteeringController& wheel() { return component<SteeringController>("Steering"); }
    DriveScript& drive() { return component<DriveScript>("Car"); }
    // A pointer position `degrees` round the wheel's centre, 60 pixels out.
    static glm::vec2 at(float degrees) {
        const float r = glm::radians(degrees);
        return glm::vec2(95, 90) + 60.0f * glm::vec2(std::cos(r), std::sin(r));
    }
    // The way from a pedal to the wheel crosses the area round it, where the wheel is not yet held:
    // moved there by `move`, the pointer leaves the wheel straight, and on the wheel it takes hold
    // and turns it by the drag on it alone.
    void expectStraightUntilOnTheWheel(const std::function<void(glm::vec2)>& move) {
        for (glm::vec2 p : {glm::vec2(300, 250), glm::vec2(150, 250), glm::vec2(-50, 200)}) {  // above the wheel
            move(p);
            frames(1);
            EXPECT_EQ(wheel().total, 0.0f) << p.x << ", " << p.y;
        }
        for (float d : {90.0f, 60.0f, 30.0f}) {
            move(at(d));
            frames(1);
        }
        EXPECT_NEAR(wheel().total, 60.0f, 1e-3f);
        EXPECT_NEAR(drive().steer, 6.0f, 1e-3f);
    }
    // Takes hold with the mouse at 100.5 degrees and drags it clockwise by 60, a frame a move; the
    // button stays down.
    void dragMouseClockwise() {
        input().pressMouse(0, at(100.5f));
        frames(1);
        for (float d : {80.5f, 60.5f, 40.5f}) {
            input().moveMouse(at(d));
            frames(1);
        }
    }
};

// The wheel on a phone, turned by touches.
class SteeringControllerTest : public WheelFixture {
protected:
    SteeringControllerTest() : WheelFixture(PlatformKind::Phone) {}
};

TEST_F(SteeringControllerTest, TheLayoutFollowsTheScreenAndTheWheelCentreIsInPointerSpace) {
    EXPECT_EQ(wheel().steeringRect, (Rect{5, 300, 180, 180}));
    EXPECT_EQ(wheel().steeringRect2, (Rect{-85, 210, 400, 400}));
    EXPECT_NEAR(wheel().GetAngleOfLineBetweenTwoPoints({95, 90}, at(30)), 30.0f, 1e-3f);
    EXPECT_TRUE(wheel().isInBounds({0, 0}));       // GUI (0, 480): inside, the area reaches past the left edge
    EXPECT_FALSE(wheel().isInBounds({315, 100}));  // the right edge is excluded
    EXPECT_TRUE(wheel().isInBounds({314, 270}));   // the top edge (GUI y 210) is included
    EXPECT_FALSE(wheel().isInBounds({100, 271}));
}

TEST_F(SteeringControllerTest, AResizedScreenLaysTheWheelOutAgainAndAWideOneShrinksItToFit) {
    struct Case {
        int width, height;
        Rect wheel, area;
    } cases[] = {
        {1600, 960, {10, 600, 360, 360}, {-170, 420, 800, 800}},             // 5:3: the Part's placement, doubled
        {1024, 768, {6.4f, 480, 230.4f, 230.4f}, {-108.8f, 336, 512, 512}},  // taller: as the Part places it
        // 21:9: the Part's side (576) would hang 171 pixels below the screen; it shrinks to the 405 left.
        {2560, 1080, {16, 675, 405, 405}, {-186.5f, 472.5f, 900, 900}},
    };
    for (const Case& c : cases) {
        engine->screen().width = c.width;
        engine->screen().height = c.height;
        frames(1);
        const Rect& r = wheel().steeringRect;
        const Rect& a = wheel().steeringRect2;
        EXPECT_NEAR(r.x, c.wheel.x, 1e-2f) << c.width;
        EXPECT_NEAR(r.y, c.wheel.y, 1e-2f) << c.width;
        EXPECT_NEAR(r.width, c.wheel.width, 1e-2f) << c.width;
        EXPECT_NEAR(r.height, c.wheel.height, 1e-2f) << c.width;
        EXPECT_LE(r.y + r.height, static_cast<float>(c.height) + 1e-2f) << c.width;
        EXPECT_NEAR(a.x, c.area.x, 1e-2f) << c.width;
        EXPECT_NEAR(a.y, c.area.y, 1e-2f) << c.width;
        EXPECT_NEAR(a.width, c.area.width, 1e-2f) << c.width;
    }
}

TEST_F(SteeringControllerTest, ReleasedAtFullTurnTheWheelReturnsInTwentyFramesWithSteerFollowing) {
    wheel().total = 270.0f;
    wheel().isMouseUp = true;
    for (int i = 1; i <= 19; ++i) {
        frames(1);
        ASSERT_FLOAT_EQ(wheel().total, 270.0f - 14.0f * static_cast<float>(i));
        ASSERT_FLOAT_EQ(drive().steer, wheel().total / 10.0f);
    }
    EXPECT_FLOAT_EQ(wheel().total, 4.0f);
    frames(1);
    EXPECT_EQ(wheel().total, 0.0f);
    EXPECT_FALSE(wheel().isMouseUp);
    EXPECT_EQ(drive().steer, 0.0f);
    wheel().total = -20.0f;  // from the other side it stops at 0 as well
    frames(2);
    EXPECT_EQ(wheel().total, 0.0f);
}

// However fast the finger moves, the wheel turns by the angle it sweeps about the centre, taken
// the short way round, across the horizontal through the centre as anywhere else: on the way the
// wheel stays under the finger, and a drag that ends where it began leaves the wheel where it was.
// The return is counted in frames of 1/60 s: at another frame rate it takes the same time.
TEST_F(SteeringControllerTest, ReleasedTheWheelReturnsInTheSameTimeWhateverTheFrameRate) {
    for (int fps : {24, 30, 60, 144}) {
        wheel().total = 270.0f;
        wheel().isMouseUp = true;
        int n = 0;
        while (wheel().total != 0.0f && n < 1000) {
            frames(1, 1.0f / static_cast<float>(fps));
            ++n;
        }
        EXPECT_NEAR(static_cast<float>(n) / static_cast<float>(fps), 20.0f / 60.0f, 1.5f / static_cast<float>(fps))
            << fps << " fps";
    }
}

TEST_F(SteeringControllerTest, TheWheelStaysUnderTheFingerHoweverFastItMovesAndADragBackToItsStartLeavesItWhereItWas) {
    struct Case {
        const char* what;
        std::vector<float> path;  // degrees about the centre, the first where the finger lands
    } cases[] = {
        {"right and back to the top in two quick moves", {90, -10, 90}},
        {"past the horizontal on the right and back in big steps", {90, 10, -60, 10, 90}},
        {"a flick over the left, where the angle runs from 180 to -180", {90, 175, -100, 175, 90}},
        {"to and fro across the horizontal on the right", {5, -5, 5, -5, 5}},
        {"to and fro across the horizontal on the left", {176, -176, 176, -176, 176}},
        {"round the bottom and back", {-30, -150, -30}},
        {"round the left to the right and back, anticlockwise then clockwise",
         {80, 170, -170, -90, -10, -90, -170, 170, 80}},
        {"creeping a third of a degree a move, then one quick move back",
         {90, 90.3f, 90.6f, 90.9f, 91.2f, 91.5f, 91.8f, 92.1f, 90}},
    };
    int finger = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wheel().total = 0.0f;
        input().touch(TouchPhase::Began, finger, at(c.path[0]));
        frames(1);
        float swept = 0.0f;  // the finger's turn about the centre, clockwise positive
        for (size_t i = 1; i < c.path.size(); ++i) {
            swept -= deltaAngle(c.path[i - 1], c.path[i]);
            input().touch(TouchPhase::Moved, finger, at(c.path[i]));
            frames(1);
            EXPECT_NEAR(wheel().total, swept, 1e-3f) << "under the finger after move " << i;
        }
        EXPECT_NEAR(wheel().total, 0.0f, 1e-3f) << "back where it started";
        input().touch(TouchPhase::Ended, finger++, at(c.path.back()));
        frames(1);
    }
}

TEST_F(SteeringControllerTest, TheTurnIsClampedAtTheNextDragAndAtTheDraw) {
    wheel().total = 265.0f;
    wheel().OnDown(at(100.5f));
    wheel().OnDrag(at(80.5f));  // one step may carry it past the limit
    EXPECT_NEAR(wheel().total, 285.0f, 1e-3f);
    wheel().OnDrag(at(60.5f));  // clamped to 270 first, then +20
    EXPECT_NEAR(wheel().total, 290.0f, 1e-3f);
    input().touch(TouchPhase::Began, 3, at(40.5f));  // held: no return this frame
    frames(1);
    EXPECT_NEAR(drive().steer, 29.0f, 1e-3f);  // the frame's drive step takes the turn before the draw
    EXPECT_FLOAT_EQ(wheel().total, 270.0f);    // the draw clamped it
    const Gui& gui = engine->get<UiSystem>().immediate();
    ASSERT_EQ(gui.commands().size(), 1u);
    const Gui::Command& drawn = gui.commands()[0];
    EXPECT_EQ(drawn.depth, 2);
    EXPECT_EQ(drawn.texture.name, "steering_wheel");
    EXPECT_EQ(drawn.rect, wheel().steeringRect);
    // Turned 270 (three quarters clockwise) about the centre: the wheel's top now points left.
    const glm::vec3 top = drawn.matrix * glm::vec3(95, 300, 1);
    EXPECT_NEAR(top.x, 5.0f, 1e-3f);
    EXPECT_NEAR(top.y, 390.0f, 1e-3f);
}

TEST_F(SteeringControllerTest, ATouchTakesHoldOnlyInsideTheAreaAndOnlyTheHoldingTouchReleasesIt) {
    input().touch(TouchPhase::Began, 0, {600, 400});  // outside: no hold
    frames(1);
    wheel().total = 50.0f;
    wheel().isMouseUp = true;
    input().touch(TouchPhase::Moved, 0, {610, 400});  // moving outside neither turns nor releases
    frames(1);
    EXPECT_FLOAT_EQ(wheel().total, 36.0f);  // still returning
    input().touch(TouchPhase::Began, 1, at(100.5f));
    input().touch(TouchPhase::Began, 2, {700, 100});
    frames(1);
    EXPECT_FALSE(wheel().isMouseUp);
    EXPECT_EQ(wheel().steeringTouchPoint, 1);
    for (float d : {80.5f, 60.5f, 40.5f}) {
        input().touch(TouchPhase::Moved, 1, at(d));
        frames(1);
    }
    EXPECT_NEAR(wheel().total, 96.0f, 1e-3f);
    input().touch(TouchPhase::Ended, 2, {700, 100});  // not the wheel's touch
    frames(1);
    EXPECT_FALSE(wheel().isMouseUp);
    EXPECT_NEAR(wheel().total, 96.0f, 1e-3f);
    input().touch(TouchPhase::Ended, 1, at(40.5f));
    frames(1);
    EXPECT_NEAR(wheel().total, 82.0f, 1e-3f);  // released, and the first return step taken
}

TEST_F(SteeringControllerTest, OnAPhoneTheMouseIsOneFinger) {
    dragMouseClockwise();
    EXPECT_NEAR(wheel().total, 60.0f, 1e-3f);
    input().releaseMouse(0, at(40.5f));
    frames(1);
    EXPECT_NEAR(wheel().total, 46.0f, 1e-3f);
    // Held elsewhere and slid onto the wheel, it takes hold there as a finger does: a returning
    // wheel stops under it.
    input().pressMouse(0, {600, 400});
    frames(1);
    wheel().total = 200.0f;
    wheel().isMouseUp = true;
    input().moveMouse(at(100.5f));
    frames(1);
    EXPECT_FALSE(wheel().isMouseUp);
    EXPECT_NEAR(wheel().total, 200.0f, 1e-3f);
}

// A finger held on the green pedal (lower right) and slid onto the wheel takes hold of it there:
// round the wheel it stays under the finger, back where it came on the wheel is straight, and let
// go it springs back. Between the moves the wheel has frames to spring back in, were it not held.
TEST_F(SteeringControllerTest, AFingerSlidOntoTheWheelFromAPedalTakesHoldAndTheWheelStaysUnderIt) {
    frames(1);  // no touch: released
    input().touch(TouchPhase::Began, 4, {740, 85});
    frames(2);
    input().touch(TouchPhase::Moved, 4, {400, 100});  // on its way, outside the wheel's area
    frames(2);
    const float path[] = {90, 60, 30, 60, 90, 30};  // degrees about the centre, anticlockwise from the right
    for (float degrees : path) {
        input().touch(TouchPhase::Moved, 4, at(degrees));
        frames(3);
        EXPECT_NEAR(wheel().total, path[0] - degrees, 1e-3f) << "under the finger at " << degrees;
        EXPECT_FALSE(wheel().isMouseUp);
    }
    input().touch(TouchPhase::Ended, 4, at(30));
    frames(1);
    EXPECT_NEAR(wheel().total, 46.0f, 1e-3f) << "let go, it returns by 14 degrees a frame";
}

// A finger that steered, let go and went to a pedal, slid back to the wheel from above.
TEST_F(SteeringControllerTest, AFingerSlidingInFromAPedalAgainLeavesTheWheelStraightUntilItIsOnIt) {
    input().touch(TouchPhase::Began, 0, at(100.5f));
    frames(1);
    input().touch(TouchPhase::Moved, 0, at(40.5f));
    frames(1);
    input().touch(TouchPhase::Ended, 0, at(40.5f));
    frames(10);
    ASSERT_EQ(wheel().total, 0.0f);
    input().touch(TouchPhase::Began, 0, {600, 400});  // the same id again, as phones reuse them
    frames(1);
    expectStraightUntilOnTheWheel([&](glm::vec2 p) { input().touch(TouchPhase::Moved, 0, p); });
}

// The wheel on the desktop: the mouse is one finger; a driving key takes over while it is used.
class DesktopSteeringTest : public WheelFixture {
protected:
    DesktopSteeringTest() : WheelFixture(PlatformKind::Desktop) {}
    // The turn of the wheel's drawing: where its top (95, 300 in GUI space) has gone.
    glm::vec2 drawnTop() {
        const Gui& gui = engine->get<UiSystem>().immediate();
        return gui.commands().empty() ? glm::vec2(-1.0f) : glm::vec2(gui.commands()[0].matrix * glm::vec3(95, 300, 1));
    }
};

TEST_F(DesktopSteeringTest,
       AHeldKeyBuildsTheSteerSteadilyToFullLockInSixTenthsOfASecondAndLetGoItStraightensInThreeTenths) {
    input().pressKey("a");
    frames(18);
    EXPECT_NEAR(drive().steer, -25.0f / 2.0f, 1e-3f) << "half way at 0.3 s";
    EXPECT_LT(drawnTop().x, 95.0f) << "left is anticlockwise: the top of the wheel goes left";
    EXPECT_NEAR(wheel().shownTurn(), drive().steer * 10.0f, 1e-3f);
    frames(18);
    EXPECT_NEAR(drive().steer, -25.0f, 1e-3f) << "full lock at 0.6 s";
    frames(30);
    EXPECT_NEAR(drive().steer, -25.0f, 1e-3f) << "held, it stays at full";
    input().releaseKey("a");
    frames(9);
    EXPECT_NEAR(drive().steer, -25.0f / 2.0f, 1e-3f);
    frames(9);
    EXPECT_EQ(drive().steer, 0.0f) << "three tenths of a second after the key, the wheels are straight";
    EXPECT_NEAR(drawnTop().x, 95.0f, 1e-3f);
    EXPECT_EQ(wheel().total, 0.0f);
}

// A tap builds the steer for a fifth of a second however short it is, so every tap gives the same
// small turn; the other key first takes the steer back through the centre as fast as letting go.
TEST_F(DesktopSteeringTest, EveryTapGivesTheSameSmallSteerAndTheOtherKeyTakesItBackThroughTheCentre) {
    for (int held : {1, 3, 12}) {
        SCOPED_TRACE(std::to_string(held) + " frames down");
        input().pressKey("d");
        frames(held);
        input().releaseKey("d");
        float peak = 0.0f;
        int steering = held;
        for (; steering < 120 && drive().steer != 0.0f; ++steering) {
            peak = std::max(peak, drive().steer);
            frames(1);
        }
        EXPECT_NEAR(peak, 25.0f / 3.0f, 1e-3f) << "a fifth of the way to full lock in 0.6 s";
        EXPECT_EQ(steering, 12 + 6) << "0.2 s of build, 0.1 s back";
    }
    input().pressKey("d");
    frames(36);
    input().releaseKey("d");
    input().pressKey("a");
    frames(9);
    EXPECT_NEAR(drive().steer, 25.0f / 2.0f, 1e-3f) << "back through the centre at the rate of letting go";
    frames(9 + 18);
    EXPECT_NEAR(drive().steer, -25.0f / 2.0f, 1e-3f) << "then building the other way";
    input().releaseKey("a");
    frames(30);
}

TEST_F(DesktopSteeringTest, WithoutAKeyTheMouseTurnsTheWheelAsOneFingerAndAKeyTakesOverWhileUsed) {
    input().pressMouse(0, {600, 400});  // outside the wheel's area: no hold
    frames(1);
    input().releaseMouse(0, {600, 400});
    frames(1);
    dragMouseClockwise();
    EXPECT_NEAR(wheel().total, 60.0f, 1e-3f);
    EXPECT_NEAR(drive().steer, 6.0f, 1e-3f);
    EXPECT_GT(drawnTop().x, 95.0f) << "turned clockwise, to the right";
    input().pressKey("a");
    frames(36);
    EXPECT_NEAR(drive().steer, -25.0f, 1e-3f);
    input().releaseKey("a");
    frames(18);
    EXPECT_NEAR(drive().steer, 6.0f, 1e-3f) << "the key let go, the held wheel steers again";
    input().releaseMouse(0, at(40.5f));
    frames(1);
    EXPECT_NEAR(wheel().total, 46.0f, 1e-3f) << "let go, it returns by 14 degrees a frame";
}

TEST_F(DesktopSteeringTest, TheMouseHeldOnAPedalTakesHoldOfTheWheelAsItSlidesOntoItUntilLetGo) {
    input().pressMouse(0, {600, 400});  // on a pedal, say: outside the wheel's area
    frames(1);
    input().moveMouse({590, 380});  // moving outside the area takes nothing
    frames(1);
    input().moveMouse({250, 100});  // in the area round the wheel but not on it: nor there
    frames(1);
    EXPECT_TRUE(wheel().isMouseUp);
    EXPECT_EQ(wheel().total, 0.0f);
    input().moveMouse(at(100.5f));  // onto the wheel: it takes hold here
    frames(1);
    EXPECT_FALSE(wheel().isMouseUp);
    EXPECT_EQ(wheel().total, 0.0f);
    for (float d : {80.5f, 60.5f, 40.5f}) {
        input().moveMouse(at(d));
        frames(1);
    }
    EXPECT_NEAR(wheel().total, 60.0f, 1e-3f);
    frames(10);
    EXPECT_NEAR(drive().steer, 6.0f, 1e-3f) << "held, the wheel stays turned";
    input().moveMouse({600, 400});  // sliding off neither turns nor lets go
    frames(5);
    EXPECT_NEAR(wheel().total, 60.0f, 1e-3f);
    input().releaseMouse(0, {600, 400});
    frames(1);
    EXPECT_NEAR(wheel().total, 46.0f, 1e-3f) << "let go, it returns by 14 degrees a frame";
}

TEST_F(DesktopSteeringTest, TheMouseSlidingInFromAPedalAgainLeavesTheWheelStraightUntilItIsOnIt) {
    dragMouseClockwise();
    input().releaseMouse(0, at(40.5f));
    frames(10);
    ASSERT_EQ(wheel().total, 0.0f);
    input().pressMouse(0, {600, 400});
    frames(1);
    expectStraightUntilOnTheWheel([&](glm::vec2 p) { input().moveMouse(p); });
}

}  // namespace
}  // namespace furrow::test
