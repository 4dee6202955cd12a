/*
 * Runs a whole gamepad session without hardware: a virtual joystick is attached, its buttons and
 * axes are set, and it is detached and attached again. A change to the joystick's state becomes
 * SDL events in frame(), which passes them to the source and then lets Input take them. So
 * plugIn(), unplug(), button() and axis() each end with a frame, and a test can read the result
 * directly after the call.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

// A gamepad made by SDL's virtual joystick, plugged in and out while the game runs: SDL's own
// controller mapping, device events and button and axis events reach the game's input.
class VirtualGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lets joystick events through even when no window of the program has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // Made here and not with the other members, so that SDL's controller support is already
        // running when the source is built.
        source = std::make_unique<SdlInputSource>(input, glm::ivec2(800, 600));
    }
    // Ends in reverse order of use: the source, the test's own joystick handle, the virtual
    // device, then SDL. The two checks skip what unplug() has already closed, or what a failed
    // plugIn() never opened.
    void TearDown() override {
        source.reset();
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        SDL_Quit();
    }
    void plugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // One axis and one button for each value of SDL's controller enums, so button() and axis()
        // can use those values directly as indices on the joystick.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        // The test needs a handle of its own to set the virtual state.
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        frame();
    }
    // Clearing both members keeps TearDown() from closing or detaching a second time. The closing
    // frame delivers the removal to the source.
    void unplug() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(device);
        device = -1;
        frame();
    }
    // The events SDL makes of the joystick's state, then a frame of the game's input.
    void frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_CONTROLLERDEVICEADDED) ++added;
            if (e.type == SDL_CONTROLLERDEVICEREMOVED) ++removed;
            source->handle(e);
        }
        input.takeEvents();
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        frame();
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, a, value);
        frame();
    }

    TempDir dir;
    ComponentRegistry registry;
    Engine engine{registry, Platform{}, dir.path()};
    Input input{engine};
    std::unique_ptr<SdlInputSource> source;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    int added = 0, removed = 0;
};

TEST_F(VirtualGamepadTest, APluggedInGamepadsButtonsAndAxesReachTheGameAndUnpluggingLetsGo) {
    plugIn();
    EXPECT_EQ(added, 1);
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(input.getPadButtonDown("a"));
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(input.getPadButtonUp("a"));
    button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(input.getPadButton("start"));
    // The d-pad steers while the stick rests; the stick wins when it moves.
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
    // The d-pad is still held, so once the stick is back at rest the axis returns to the d-pad's
    // -1 and not to 0.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_GT(input.getAxis("Vertical"), 0.99f) << "the right trigger drives";
    // Pulled out with start, the d-pad and the right trigger all still held, and no release sent
    // for them.
    unplug();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(input.getPadButton("start")) << "a gamepad pulled out lets go of what it held";
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.0f);
    plugIn();  // and in again
    EXPECT_EQ(added, 2);
    // Also shows that the right trigger's old value is gone: had it stayed at 1, the two triggers
    // would cancel to about 0.
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_LT(input.getAxis("Vertical"), -0.99f) << "the left trigger reverses";
}

}  // namespace
}  // namespace furrow::test
