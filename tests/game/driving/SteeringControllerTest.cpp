#include <cmath>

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
    // Takes hold with the mouse at 100.5 degrees and drags it clockwise by 40 (the first move
    // only catches up), a frame a move; the button stays down.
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
        {1600, 960, {10, 600, 360, 360}, {-170, 420, 800, 800}},  // 5:3: the Part's placement, doubled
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

TEST_F(SteeringControllerTest, DragsTrailByOneMoveAndAStepAcrossTheHorizontalIsDroppedOnBothSides) {
    struct Case {
        float down;
        std::vector<float> drags;
        float total;  // after the drags
    } cases[] = {
        // Angles sit half a degree off the whole ones, so truncation is plain to see.
        // Clockwise on the right: the first drag only catches up, the one across 0 is dropped.
        {10.5f, {-10.5f}, 0},
        {10.5f, {-10.5f, -20.5f}, 0},
        {10.5f, {-10.5f, -20.5f, -30.5f}, 10},
        // Clockwise over the top, both angles at least 1: adds; counter-clockwise takes away.
        {100.5f, {80.5f, 60.5f, 40.5f}, 40},
        {40.5f, {60.5f, 80.5f}, -20},
        // Across 180 on the left, either way.
        {170.5f, {-170.5f, -160.5f}, 0},
        {170.5f, {-170.5f, -160.5f, -150.5f}, -10},
        {-170.5f, {170.5f, 160.5f, 150.5f}, 10},
        // An angle truncated to 0 counts as neither side.
        {0.4f, {20.5f, 40.5f}, 0},
    };
    for (const Case& c : cases) {
        wheel().total = 0.0f;
        wheel().OnDown(at(c.down));
        for (float d : c.drags) wheel().OnDrag(at(d));
        EXPECT_NEAR(wheel().total, c.total, 1e-3f) << c.down << " then " << c.drags.size() << " drags";
    }
}

TEST_F(SteeringControllerTest, TheTurnIsClampedAtTheNextDragAndAtTheDraw) {
    wheel().total = 265.0f;
    wheel().OnDown(at(100.5f));
    wheel().OnDrag(at(80.5f));
    wheel().OnDrag(at(60.5f));  // +20 from the earlier step
    EXPECT_NEAR(wheel().total, 285.0f, 1e-3f);
    wheel().OnDrag(at(40.5f));  // clamped to 270 first, then +20
    EXPECT_NEAR(wheel().total, 290.0f, 1e-3f);
    input().touch(TouchPhase::Began, 3, at(40.5f));  // held: no return this frame
    frames(1);
    EXPECT_NEAR(drive().steer, 29.0f, 1e-3f);  // the frame's drive step takes the turn before the draw
    EXPECT_FLOAT_EQ(wheel().total, 270.0f);  // the draw clamped it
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
    EXPECT_NEAR(wheel().total, 76.0f, 1e-3f);
    input().touch(TouchPhase::Ended, 2, {700, 100});  // not the wheel's touch
    frames(1);
    EXPECT_FALSE(wheel().isMouseUp);
    EXPECT_NEAR(wheel().total, 76.0f, 1e-3f);
    input().touch(TouchPhase::Ended, 1, at(40.5f));
    frames(1);
    EXPECT_NEAR(wheel().total, 62.0f, 1e-3f);  // released, and the first return step taken
}

TEST_F(SteeringControllerTest, OnAPhoneTheMouseIsOneFinger) {
    dragMouseClockwise();
    EXPECT_NEAR(wheel().total, 40.0f, 1e-3f);
    input().releaseMouse(0, at(40.5f));
    frames(1);
    EXPECT_NEAR(wheel().total, 26.0f, 1e-3f);
    // As a finger, it does not take hold by sliding onto the wheel: a returning wheel goes on.
    input().pressMouse(0, {600, 400});
    frames(1);
    wheel().total = 200.0f;
    wheel().isMouseUp = true;
    input().moveMouse(at(100.5f));
    frames(1);
    EXPECT_TRUE(wheel().isMouseUp);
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

TEST_F(DesktopSteeringTest, AKeyRampsTheSteerToFullInAThirdOfASecondAndBackWhenLetGoAndTheWheelShowsIt) {
    input().pressKey("a");
    frames(5);
    EXPECT_NEAR(drive().steer, -25.0f * 5.0f / 20.0f, 1e-3f);
    EXPECT_LT(drawnTop().x, 95.0f) << "left is anticlockwise: the top of the wheel goes left";
    EXPECT_NEAR(wheel().shownTurn(), drive().steer * 10.0f, 1e-3f);
    frames(15);
    EXPECT_NEAR(drive().steer, -25.0f, 1e-3f);
    frames(30);
    EXPECT_NEAR(drive().steer, -25.0f, 1e-3f) << "held, it stays at full";
    input().releaseKey("a");
    frames(10);
    EXPECT_GT(drive().steer, -25.0f);
    EXPECT_LT(drive().steer, 0.0f);
    frames(10);
    EXPECT_EQ(drive().steer, 0.0f) << "a third of a second after the key, the wheels are straight";
    EXPECT_NEAR(drawnTop().x, 95.0f, 1e-3f);
    EXPECT_EQ(wheel().total, 0.0f);
}

TEST_F(DesktopSteeringTest, WithoutAKeyTheMouseTurnsTheWheelAsOneFingerAndAKeyTakesOverWhileUsed) {
    input().pressMouse(0, {600, 400});  // outside the wheel's area: no hold
    frames(1);
    input().releaseMouse(0, {600, 400});
    frames(1);
    dragMouseClockwise();
    EXPECT_NEAR(wheel().total, 40.0f, 1e-3f);
    EXPECT_NEAR(drive().steer, 4.0f, 1e-3f);
    EXPECT_GT(drawnTop().x, 95.0f) << "turned clockwise, to the right";
    input().pressKey("a");
    frames(20);
    EXPECT_NEAR(drive().steer, -25.0f, 1e-3f);
    input().releaseKey("a");
    frames(20);
    EXPECT_NEAR(drive().steer, 4.0f, 1e-3f) << "the key let go, the held wheel steers again";
    input().releaseMouse(0, at(40.5f));
    frames(1);
    EXPECT_NEAR(wheel().total, 26.0f, 1e-3f) << "let go, it returns by 14 degrees a frame";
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
    EXPECT_NEAR(wheel().total, 40.0f, 1e-3f);
    frames(10);
    EXPECT_NEAR(drive().steer, 4.0f, 1e-3f) << "held, the wheel stays turned";
    input().moveMouse({600, 400});  // sliding off neither turns nor lets go
    frames(5);
    EXPECT_NEAR(wheel().total, 40.0f, 1e-3f);
    input().releaseMouse(0, {600, 400});
    frames(1);
    EXPECT_NEAR(wheel().total, 26.0f, 1e-3f) << "let go, it returns by 14 degrees a frame";
}

}  // namespace
}  // namespace furrow::test
