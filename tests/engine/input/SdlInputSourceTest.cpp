/*
 * Checks how SDL events become game input: names for keys, pointer space for mouse and fingers,
 * small ids for touches, and scaled values for sticks, triggers and tilt. The helpers build one
 * event each and hand it to push(), which sends it through SDL's queue into the source, and the
 * source passes it to Input. Keys, buttons and touches show up after frame(), while controller
 * axes and tilt are read back without one. The last fixture leaves SDL out and checks how Input
 * itself combines device, key and held axis values.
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

// Synthetic SDL events go through SDL's own queue (no display needed) into the source.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    // The source goes first, so that its destructor runs while SDL is still initialised.
    void TearDown() override {
        source.reset();
        SDL_Quit();
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure. The loop then empties the queue, so events SDL queued by itself reach the
    // source too.
    void push(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event got;
        while (SDL_PollEvent(&got)) source->handle(got);
    }
    void key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        push(e);
    }
    // The id in which tells a real mouse, 0 here, from the mouse events SDL makes up for touches,
    // which carry SDL_TOUCH_MOUSEID.
    void mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        push(e);
    }
    // SDL gives finger positions as fractions of the surface, from 0 to 1 with y pointing down,
    // unlike the mouse, which comes in window pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void axis(Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        push(e);
    }
    void accelerometer(float x, float y, float z) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERSENSORUPDATE;
        e.csensor.sensor = SDL_SENSOR_ACCEL;
        e.csensor.data[0] = x;
        e.csensor.data[1] = y;
        e.csensor.data[2] = z;
        push(e);
    }
    // Leaves the frame time alone, so tests that depend on key ramps set it themselves before
    // takeEvents().
    void frame() { input.takeEvents(); }

    TempDir dir;
    ComponentRegistry registry;
    Engine engine{registry, Platform{}, dir.path()};
    Input input{engine};
    std::unique_ptr<SdlInputSource> source = std::make_unique<SdlInputSource>(input, glm::ivec2(800, 600));
};

TEST_F(SdlInputSourceTest, KeysArriveByTheGamesNamesOnceEachWithTheirRepeatsAndUnknownOnesAreDropped) {
    // The back key, SDLK_AC_BACK, shares the name "escape", so the game handles both as one.
    struct Case {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_SPACE, "space"}, {SDLK_LSHIFT, "left-shift"}, {SDLK_UP, "up"}, {SDLK_w, "w"}, {SDLK_7, "7"},
                 {SDLK_F5, "f5"},       {SDLK_AC_BACK, "escape"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SdlInputSource::keyName(c.key), c.name);
        EXPECT_TRUE(Input::isKnownKey(c.name)) << c.name;
    }
    EXPECT_EQ(SdlInputSource::keyName(SDLK_CAPSLOCK), "");
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYDOWN, SDLK_SPACE, 1);  // a key's auto-repeat is no new press, but a step
    frame();
    EXPECT_TRUE(input.getKeyDown("space"));
    EXPECT_TRUE(input.getKeyDownOrRepeat("space"));
    frame();
    EXPECT_TRUE(input.getKey("space"));
    EXPECT_FALSE(input.getKeyDown("space"));
    // The press and its repeat arrived before the same frame, yet the repeat is reported one frame
    // later, so a step is not lost behind the press.
    EXPECT_TRUE(input.getKeyDownOrRepeat("space"));
    frame();
    EXPECT_FALSE(input.getKeyDownOrRepeat("space"));
    key(SDL_KEYDOWN, SDLK_SPACE, 1);
    key(SDL_KEYDOWN, SDLK_SPACE, 1);  // repeats that pile up between frames are one step
    frame();
    EXPECT_TRUE(input.getKeyDownOrRepeat("space"));
    frame();
    EXPECT_FALSE(input.getKeyDownOrRepeat("space"));
    key(SDL_KEYUP, SDLK_SPACE);
    frame();
    EXPECT_TRUE(input.getKeyUp("space"));
    EXPECT_FALSE(input.getKey("space"));
}

TEST_F(SdlInputSourceTest, MouseAndFingersArriveInPointerSpaceWithTheOriginAtTheBottomLeft) {
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
    finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.75f);
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_FALSE(input.getMouseButton(1));
    // The y axis is flipped against the height: 600 - 20 = 580.
    EXPECT_EQ(input.mousePosition(), glm::vec2(10, 580));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).fingerId, 0);
    // 0.25 of 800 is 200, and (1 - 0.75) of 600 is 150.
    EXPECT_EQ(input.getTouch(0).position, glm::vec2(200, 150));
    // A window shown at half the screen's pixels scales the mouse; fingers follow the screen.
    source->setScreenSize({1600, 1200});
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);
    finger(SDL_FINGERMOTION, 987654321, 0.5f, 0.5f);
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    // Twice (10, 20) is (20, 40), and the flip gives 1200 - 40 = 1160. Scaling comes with the new
    // height; flipping against the old one would be wrong.
    EXPECT_EQ(input.mousePosition(), glm::vec2(20, 1160));
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.getTouch(0).position, glm::vec2(800, 600));
}

TEST_F(SdlInputSourceTest, FingersGetSmallIdsThatAreReusedOnceFree) {
    finger(SDL_FINGERDOWN, 5000, 0.1f, 0.1f);
    finger(SDL_FINGERDOWN, 7000, 0.2f, 0.2f);
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    // SDL's ids 5000 and 7000 become 0 and 1, each finger taking the lowest free number.
    EXPECT_EQ(input.getTouch(1).fingerId, 1);
    finger(SDL_FINGERUP, 5000, 0.1f, 0.1f);
    frame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    finger(SDL_FINGERDOWN, 9000, 0.3f, 0.3f);
    finger(SDL_FINGERUP, 1234, 0.3f, 0.3f);  // never went down here: ignored
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The ended finger has left the list, so 7000 is now first and the new finger second. That one
    // takes the freed id 0, which shows that a touch's index and its fingerId are different
    // things.
    EXPECT_EQ(input.getTouch(1).fingerId, 0);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputSourceTest, AControllersStickAndTriggersDriveTheAxesAndItsAccelerometerTheTilt) {
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(input.acceleration().x, 1.0f);  // no accelerometer yet: the stick tilts
    // 3000 of 32767 is about 0.09 of full travel, which reads as exactly 0 and not as a small
    // steer.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);          // inside the dead zone
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);   // both triggers: no way
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.0f);
    // The axis is the right trigger minus the left, here 1 - 1 = 0. Letting go of the right one
    // below leaves 0 - 1 = -1.
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.0f);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), -1.0f);
    // Held with its right side down by 30 degrees: SDL reads the upward push, the game the pull.
    accelerometer(-0.5f * SDL_STANDARD_GRAVITY, 0.866f * SDL_STANDARD_GRAVITY, 0.0f);
    // SDL reports metres per second squared; the game's value is in units of gravity with the sign
    // turned. So -0.5 g becomes 0.5 and 0.866 g becomes -0.866, the sine and cosine of 30 degrees.
    EXPECT_NEAR(input.acceleration().x, 0.5f, 1e-5f);
    EXPECT_NEAR(input.acceleration().y, -0.866f, 1e-5f);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
    EXPECT_NEAR(input.acceleration().x, 0.5f, 1e-5f);  // the accelerometer keeps the tilt
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1.0f);
}

TEST_F(SdlInputSourceTest, LosingTheWindowsFocusReleasesWhatIsHeld) {
    key(SDL_KEYDOWN, SDLK_UP);
    frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    frame();
    // No key-up event was sent, so the release comes from the focus event alone. Without it a key
    // let go in another window would stay held.
    EXPECT_FALSE(input.getKey("up"));
}

class InputAxesTest : public ::testing::Test {
protected:
    TempDir dir;
    ComponentRegistry registry;
    Engine engine{registry, Platform{}, dir.path()};
    Input input{engine};
};

TEST_F(InputAxesTest, ADevicesAxisCombinesWithTheKeysWhicheverIsFurtherFromZero) {
    input.setDeviceAxis("Horizontal", -0.4f);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -0.4f);
    input.pressKey("right");
    // 30 frames are more than the 20 a key needs for full travel, so the key's side stops at 1
    // and, being further from 0, wins over the device's -0.4.
    for (int i = 0; i < 30; ++i) {
        engine.time().unscaledDeltaTime = 1.0f / 60.0f;
        input.takeEvents();
    }
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
    input.setDeviceAxis("Vertical", 2.0f);  // a device reads at most full travel
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.0f);
    // A hold replaces the value and does not compete by size: -0.25 wins though the device reads
    // 1.
    input.holdAxis("Vertical", -0.25f);  // a script's hold overrides both
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), -0.25f);
}

}  // namespace
}  // namespace furrow::test
