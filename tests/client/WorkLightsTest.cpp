#include <gtest/gtest.h>

#include "tests/app/BinaryRun.h"
#include "tests/client/ClientFixture.h"

namespace furrow {
namespace {

// The lit glass of a work lamp: warm white, unlike the white roof beside it.
bool lampGlow(glm::vec3 c) { return c.r > 0.9f && c.g > 0.85f && c.b < 0.88f && c.r - c.b > 0.12f; }

// Level 6 in the game's window, as a player starts it: back onto the water tanker, stand, and
// switch the machine on. The tractor's work lights (its child 0) light up on its cab roof.
TEST(WorkLightsTest, OnLevelSixTheMachineButtonSwitchesTheTractorsWorkLights) {
    test::offscreenVideo(false);
    test::TempDir dir;
    const auto off = dir / "off.png", on = dir / "on.png";
    test::writeFile(dir / "lights.furrow",
                    "set int Level 6\nset int Vehicle 1\nframes 60\naxis Vertical -0.4\nseconds 1.4\n"
                    "axis Vertical 0\nseconds 2\nscreenshot " +
                        off.string() + "\npress MachineActivation\nframes 3\nscreenshot " + on.string() + "\n");
    const auto r = test::runFurrow(dir, {"--prefs", (dir / "prefs.sqlite").string(), "--scene", "Level6", "--size",
                                         "640x360", "--script", (dir / "lights.furrow").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The cab roof of the tractor, seen from behind over the tanker.
    const float x0 = 0.44f, y0 = 0.38f, x1 = 0.56f, y1 = 0.47f;
    EXPECT_LT(test::Picture::load(off).share(x0, y0, x1, y1, lampGlow), 0.005f) << "the lights off";
    EXPECT_GT(test::Picture::load(on).share(x0, y0, x1, y1, lampGlow), 0.02f) << "the lights on";
}

}  // namespace
}  // namespace furrow
