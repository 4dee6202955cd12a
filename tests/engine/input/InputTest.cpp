/*
 * Feeds key presses, mouse moves, touches and gamepad values straight into Input and checks what
 * the game reads back. The parameterised suites share one fixture, which builds an Engine for the
 * platform under test. A test gives its input, steps time with frames(), so that takeEvents()
 * turns what was given into that frame's state, and then reads axes, buttons and touches. Trigger
 * values and axis holds are read back without a frame between. The last test covers names Input
 * does not know, which must end the process.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/BothPlatforms.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

// Input on its own, frame by frame at 60 frames a second, on the desktop or on a phone.
class InputTest : public ::testing::TestWithParam<PlatformKind> {
protected:
    // Sets the frame time before each takeEvents(), because the key axes ramp by elapsed time: at
    // 1/60 of a second a step, frames(20) is a third of a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.time().unscaledDeltaTime = 1.0f / 60.0f;
            input.takeEvents();
        }
    }
    // Gives null when no current touch has the id. Tests look the finger up anew after each frame
    // instead of keeping the pointer, since a frame changes the touches.
    const Touch* finger(int id) const {
        for (const Touch& t : input.touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }

    // The order of these four matters: the engine is built from the registry and the directory,
    // and the input from the engine. Destruction runs the other way, so the input goes before the
    // engine it was given.
    TempDir dir;
    ComponentRegistry registry;
    Engine engine{registry, Platform{GetParam()}, dir.path()};
    Input input{engine};
};

using KeyAxisTest = InputTest;

TEST_P(KeyAxisTest, AKeyRampsItsAxisToFullInAThirdOfASecondAndBackToZeroAsLongAfterItIsLetGo) {
    EXPECT_FALSE(input.axisInUse("Horizontal"));
    input.pressKey("a");
    // Full travel takes 20 frames, so one frame moves the axis by 1/20 = 0.05, to the negative
    // side for "a".
    frames(1);
    EXPECT_NEAR(input.getAxis("Horizontal"), -0.05f, 1e-5f);
    EXPECT_TRUE(input.axisInUse("Horizontal"));
    EXPECT_FALSE(input.axisInUse("Vertical"));
    // With the first frame this makes 20 steps of 0.05, which is exactly full travel.
    frames(19);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
    input.releaseKey("a");
    // Ten steps back from -1 leave -0.5. An axis that is still moving counts as in use though no
    // key is held.
    frames(10);
    EXPECT_NEAR(input.getAxis("Horizontal"), -0.5f, 1e-4f);
    EXPECT_TRUE(input.axisInUse("Horizontal")) << "still easing back";
    frames(10);
    // An exact comparison: the ramp has to land on 0 and not stop at a rounding remainder, or the
    // axis would go on reading as in use.
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(input.axisInUse("Horizontal"));
    input.pressKey("left");
    input.pressKey("d");
    frames(1);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input.axisInUse("Horizontal")) << "both ways held: at 0, and in use";
    input.holdAxis("Vertical", 0.0f);
    EXPECT_FALSE(input.axisInUse("Vertical")) << "a hold at 0 is no use";
    input.holdAxis("Vertical", 0.3f);
    EXPECT_TRUE(input.axisInUse("Vertical"));
}

INSTANTIATE_TEST_SUITE_P(BothPlatforms, KeyAxisTest, bothPlatforms(), platformName);

using PhoneMouseTest = InputTest;

TEST_P(PhoneMouseTest, OnAPhoneThePrimaryButtonIsOneFingerAndOnTheDesktopItStaysTheMouse) {
    const bool phone = GetParam() == PlatformKind::Phone;
    input.pressMouse(0, {10, 20});
    frames(1);
    EXPECT_EQ(input.getMouseButtonDown(0), !phone);
    // The finger must exist on the phone and be absent on the desktop. This is an ASSERT because
    // the phone branch below dereferences the pointer.
    ASSERT_EQ(finger(Input::kMouseFinger) != nullptr, phone);
    input.moveMouse({30, 20});
    input.moveMouse({40, 25});
    frames(1);
    if (phone) {
        EXPECT_EQ(finger(Input::kMouseFinger)->phase, TouchPhase::Moved);
        EXPECT_EQ(finger(Input::kMouseFinger)->position, glm::vec2(40, 25)) << "two moves in one frame are one";
        // The delta spans the whole frame, from the press at (10, 20) to the last move at (40,
        // 25), and not just the second move, which would give (10, 5).
        EXPECT_EQ(finger(Input::kMouseFinger)->deltaPosition, glm::vec2(30, 5));
    }
    // The wheel's view on the desktop: the held button is one more finger either way.
    const std::vector<Touch> all = input.touchesAndMouse();
    // One entry on both platforms: the desktop adds the held button to an empty touch list, while
    // the phone must not add it a second time beside the finger it already made.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].fingerId, Input::kMouseFinger);
    EXPECT_EQ(all[0].phase, TouchPhase::Moved);
    input.releaseMouse(0, {40, 25});
    frames(1);
    EXPECT_EQ(input.getMouseButtonUp(0), !phone);
    if (phone) {
        EXPECT_EQ(finger(Input::kMouseFinger)->phase, TouchPhase::Ended);
    }
    input.moveMouse({50, 50});
    // Two frames, because the ended finger is still listed in the frame of its release and leaves
    // the list in the next.
    frames(2);
    EXPECT_TRUE(input.touches().empty()) << "moves after the release touch nothing";
    EXPECT_TRUE(input.touchesAndMouse().empty());
    input.pressMouse(1, {5, 5});  // the secondary button stays a mouse button on both
    frames(1);
    EXPECT_TRUE(input.getMouseButton(1));
}

INSTANTIATE_TEST_SUITE_P(BothPlatforms, PhoneMouseTest, bothPlatforms(), platformName);

using GamepadInputTest = InputTest;

TEST_P(GamepadInputTest, TheLastInputUsedIsKnownAndAGamepadsButtonsLastAFrameEachWay) {
    EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
    input.pressPadButton("x");
    input.releasePadButton("x");
    frames(1);
    EXPECT_TRUE(input.getPadButtonDown("x"));
    EXPECT_FALSE(input.getKeyDown("x")) << "a gamepad's X is no key";
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    frames(1);
    EXPECT_TRUE(input.getPadButtonUp("x")) << "a press and a release given together span two frames";
    input.touch(TouchPhase::Began, 0, {10, 10});
    frames(1);
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
    // The trigger counts as gamepad use at once, with no frame in between, and its 0.5 shows
    // directly on the axis without the ramp that keys have.
    input.padTrigger(true, 0.5f);
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.5f);
    input.pressKey("space");
    frames(1);
    EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
    input.padStick(0.0f);  // a stick at rest is no use of the gamepad
    EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
    EXPECT_TRUE(Input::isKnownPadButton("start"));
    EXPECT_FALSE(Input::isKnownPadButton("space"));
}

INSTANTIATE_TEST_SUITE_P(BothPlatforms, GamepadInputTest, bothPlatforms(), platformName);

// A name that code asks about and nothing has would read as never pressed, for ever.
TEST(InputContractTest, AKeyButtonOrAxisMisspeltInCodeIsABrokenContract) {
    if (!kContracts) GTEST_SKIP() << "a release build leaves contracts out";
    TempDir dir;
    ComponentRegistry registry;
    Engine engine{registry, Platform{}, dir.path()};
    Input input{engine};
    // A death test runs its statement in a child process, so this input object lives on and can
    // still be used after each expected death.
    EXPECT_DEATH(input.getKeyDown("escpae"), "broken contract: no key is named \"escpae\"");
    // Names are case-sensitive, and keys and gamepad buttons have separate sets: "space" is a key,
    // but asking for it as a gamepad button below breaks the contract.
    EXPECT_DEATH(input.getKey("Space"), "no key is named \"Space\"");
    EXPECT_DEATH(input.getKeyUp(""), "no key is named \"\"");
    EXPECT_DEATH(input.getPadButtonDown("strat"), "no gamepad button is named \"strat\"");
    EXPECT_DEATH(input.getPadButton("space"), "no gamepad button is named \"space\"");
    EXPECT_DEATH(input.getAxis("Horizontl"), "no axis is named \"Horizontl\"");
    EXPECT_DEATH(input.axisInUse("vertical"), "no axis is named \"vertical\"");
    // Known names that nothing has pressed or moved simply read as idle, so the contract concerns
    // the name and not the state.
    EXPECT_FALSE(input.getKeyDown("escape"));
    EXPECT_FALSE(input.getPadButtonUp("start"));
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
}

}  // namespace
}  // namespace furrow::test
