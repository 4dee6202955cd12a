#include <gtest/gtest.h>

#include <string>

#include "tests/app/BinaryRun.h"
#include "tests/client/ClientFixture.h"

namespace furrow {
namespace {

// The wheat in a full trolley's body, lit by the midday sun: warm yellow, unlike the grey gravel
// of the road and the green grass.
bool grain(glm::vec3 c) { return c.r > 0.75f && c.g > 0.55f && c.g < 0.85f && c.b < 0.45f && c.r - c.b > 0.35f; }

// Level 7 in the game's window, as a player drives it: backed onto the trolley, the tractor tows
// it on its own wheels through the gate and the arches, and the chase camera still sees it behind
// the tractor there; driven off without backing, the tractor leaves it at the yard.
TEST(TowedTrolleyInTheGameTest, ACoupledTrolleyComesAlongBehindTheTractor) {
    test::offscreenVideo(false);
    struct Run {
        const char* name;
        bool backs;
        bool followed;
    } runs[] = {{"coupled", true, true}, {"left behind", false, false}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        test::TempDir dir;
        const auto shot = dir / "towing.png";
        const std::string back = run.backs ? "axis Vertical -0.4\nseconds 1.6\n" : "";
        test::writeFile(dir / "tow.furrow", "set int Level 7\nset int Vehicle 1\nframes 60\n" + back +
                                                "axis Vertical 1\nseconds 16\nexpect int NextTarget " +
                                                (run.backs ? "== 3" : "== 0") + "\nscreenshot " + shot.string() + "\n");
        const auto r = test::runFurrow(dir, {"--prefs", (dir / "prefs.sqlite").string(), "--scene", "Level7", "--size",
                                             "640x360", "--script", (dir / "tow.furrow").string()});
        ASSERT_EQ(r.status, 0) << r.err;
        // Behind the tractor, low in the middle of the chase camera's view.
        const float share = test::Picture::load(shot).share(0.42f, 0.58f, 0.58f, 0.78f, grain);
        if (run.followed) {
            EXPECT_GT(share, 0.15f) << "the trolley's load behind the tractor";
        } else {
            EXPECT_LT(share, 0.02f) << "no trolley behind the tractor";
        }
    }
}

}  // namespace
}  // namespace furrow
