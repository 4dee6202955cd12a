#include <sstream>

#include "app/Demo.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The demo over a scenes folder that lacks most levels: level 1 never ends (it has no HUD for the
// autopilot to play), level 3 ends in a crash, the others have no scene. Every level gets its
// line, and a demo that did not complete them all exits with status 1.
class DemoTest : public GameFixture {};

TEST_F(DemoTest, EachLevelGetsItsLineAndMissingOrUnfinishedOnesFailTheRun) {
    scene("Level1", R"({"objects": []})");
    scene("Level3", R"({"objects": []})");
    scene("Game Over", R"({"objects": []})");
    std::ostringstream out;
    Demo demo(*engine, *store, input(), out);
    for (int frame = 0; frame < 60 * 60 * 10 && demo.wantsFrame(); ++frame) {
        if (engine->scenes().current() == "Level3" && !engine->scenes().loadPending()) {
            store->setString("GameOver", "Crash");
            store->setInt("Time", 0);
            store->setInt("Earning", 0);
            engine->scenes().load("Game Over");
        }
        frames(1);
    }
    // Each played level's line ends with how fast it ran; without those ends the lines read:
    std::string text;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) text += line.substr(0, line.find("; ")) + "\n";
    EXPECT_EQ(text.rfind("Level 1 with tractor 1: not finished\nLevel 2: there is no scene Level2\n"
                         "Level 3 with tractor 3: Crash, 0 s left, 0 earned\nLevel 4: there is no scene Level4\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("Level 21: there is no scene Level21\nDemo: 0 of 21 levels completed\n"), std::string::npos)
        << text;
    EXPECT_NE(out.str().find("Level 1 with tractor 1: not finished; 300.0 s played in "), std::string::npos)
        << "its clock and a minute's grace, in game time";
    EXPECT_NE(out.str().find("Level 3 with tractor 3: Crash, 0 s left, 0 earned; "), std::string::npos);
    EXPECT_NE(out.str().find("x real time\nLevel 4: there is no scene"), std::string::npos);
    EXPECT_NE(out.str().find("levels completed\nDemo speed: "), std::string::npos) << out.str();
    EXPECT_EQ(demo.exitStatus(), 1);
    EXPECT_EQ(store->getInt("Vehicle"), 3) << "the tractors take turns";
}

// Rounds play every level again in the same run; each round ends with its memory line.
TEST_F(DemoTest, RoundsPlayTheLevelsAgainAndTellTheMemoryAfterEach) {
    scene("Level2", R"({"objects": []})");
    std::ostringstream out;
    Demo demo(*engine, *store, input(), out, 3);
    for (int frame = 0; frame < 60 * 60 * 20 && demo.wantsFrame(); ++frame) frames(1);
    const std::string text = out.str();
    size_t rounds = 0, level2 = 0;
    for (size_t at = text.find(" done: resident memory "); at != std::string::npos;
         at = text.find(" done: resident memory ", at + 1))
        ++rounds;
    for (size_t at = text.find("Level 2 with tractor 2: not finished;"); at != std::string::npos;
         at = text.find("Level 2 with tractor 2: not finished;", at + 1))
        ++level2;
    EXPECT_EQ(rounds, 3u) << text;
    EXPECT_EQ(level2, 3u) << text;
    EXPECT_NE(text.find("Round 3 of 3 done: resident memory "), std::string::npos) << text;
    EXPECT_NE(text.find(" MB\nDemo: 0 of 63 levels completed\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace furrow::test
