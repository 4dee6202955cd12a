#include <gtest/gtest.h>

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "game/menus/ScrollRectSnap.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

struct Band {
    float d;  // centre x minus button x, in world units (100 reference units)
    glm::vec2 oneStep;
    glm::vec2 settled;
};

// width 2, Height 3, speed 4: a step of 0.02 s eases 8% of the way; far buttons sit at
// lerp((2, 3), (-1, -1), 0.3) = (1.1, 1.8).
const glm::vec2 kCentre{2.0f, 3.0f}, kMiddle{1.5f, 2.5f}, kFar{1.1f, 1.8f};
const Band kBands[] = {
    {0.0f, {1.08f, 1.16f}, kCentre},
    {1.0f, {1.08f, 1.16f}, kCentre},
    {-0.5f, {1.08f, 1.16f}, kCentre},
    {1.4f, {1.08f, 1.16f}, kCentre},
    {-1.0f, {1.04f, 1.12f}, kMiddle},
    {2.0f, {1.04f, 1.12f}, kMiddle},
    {-2.0f, {1.04f, 1.12f}, kMiddle},
    {1.6f, {1.04f, 1.12f}, kMiddle},
    {1.5f, kFar, kFar},
    {-2.5f, kFar, kFar},
    {2.5f, kFar, kFar},
    {3.0f, kFar, kFar},
    {-3.0f, kFar, kFar},
};

// A centre marker at x 400 of an 800 x 480 screen and one button per band, placed so that
// its centre lies d world units left of the marker.
class ScrollRectSnapTest : public GameFixture {
protected:
    void SetUp() override {
        engine->screen().width = 800;
        engine->screen().height = 480;
        std::string buttons, list;
        for (size_t i = 0; i < std::size(kBands); ++i) {
            const std::string name = "B" + std::to_string(i);
            buttons += R"(, {"name": ")" + name +
                       R"(", "components": [{"type": "UiRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                "position": [)" +
                       std::to_string(400.0f - 100.0f * kBands[i].d) +
                       R"(, 0], "size": [40, 40]}, {"type": "Button"}]})";
            list += (i ? ", \"" : "\"") + name + "\"";
        }
        scene("Row", R"({"objects": [{"name": "Center", "components": [{"type": "UiRect", "size": [10, 10]}]},
            {"name": "Snap", "components": [{"type": "ScrollRectSnap", "btn": [)" +
                         list + R"(], "center": "Center", "width": 2, "Height": 3, "speed": 4}]})" + buttons + "]}");
        load("Row");
    }
    glm::vec3 scaleOf(size_t i) { return path("B" + std::to_string(i)).transform().localScale(); }
};

TEST_F(ScrollRectSnapTest, EachButtonEasesToTheScaleOfItsBand) {
    frames(2);  // the first frame holds no physics step at 60 frames a second, the second one
    const ScrollRectSnap& snap = component<ScrollRectSnap>("Snap");
    ASSERT_EQ(snap.distance.size(), std::size(kBands));
    for (size_t i = 0; i < std::size(kBands); ++i) {
        SCOPED_TRACE("d = " + std::to_string(kBands[i].d));
        EXPECT_NEAR(snap.distance[i], kBands[i].d, 1e-4f);
        EXPECT_NEAR(scaleOf(i).x, kBands[i].oneStep.x, 1e-4f);
        EXPECT_NEAR(scaleOf(i).y, kBands[i].oneStep.y, 1e-4f);
        EXPECT_EQ(scaleOf(i).z, 0.0f);
    }
    seconds(3.0f);
    for (size_t i = 0; i < std::size(kBands); ++i) {
        SCOPED_TRACE("d = " + std::to_string(kBands[i].d));
        EXPECT_NEAR(scaleOf(i).x, kBands[i].settled.x, 1e-3f);
        EXPECT_NEAR(scaleOf(i).y, kBands[i].settled.y, 1e-3f);
    }
}

TEST_F(ScrollRectSnapTest, AFarButtonTakesTheFixedScaleWhateverItHad) {
    const size_t far = std::size(kBands) - 1;
    frames(1);
    path("B" + std::to_string(far)).transform().setLocalScale({5, 5, 1});
    frames(1);
    EXPECT_NEAR(scaleOf(far).x, kFar.x, 1e-4f);
    EXPECT_NEAR(scaleOf(far).y, kFar.y, 1e-4f);
}

// The real screen: the level at the centre marker stands out, and dragging the row by one
// button's spacing hands the emphasis to the next level.
class LevelRowTest : public GameFixture {
protected:
    LevelRowTest() : GameFixture(true) {}
    float scaleOf(int level) { return path("Ui/Row/Content/Level" + std::to_string(level)).transform().localScale().x; }
};

TEST_F(LevelRowTest, TheLevelAtTheMarkerStandsOutAndDraggingMovesTheEmphasis) {
    load("Level Selection");
    seconds(2.0f);
    EXPECT_NEAR(scaleOf(1), 1.3f, 1e-3f);
    EXPECT_NEAR(scaleOf(2), 0.8f, 1e-3f);
    EXPECT_NEAR(scaleOf(3), 0.61f, 1e-3f);
    // One spacing (200 reference units) to the left, slowly, and held still before letting go.
    const float spacing = 200.0f * UiLayout::scaleFactor(1280, 720);
    const glm::vec2 from{700, 360};  // on level 1, which is open
    input().pressMouse(0, from);
    frames(1);
    for (int i = 1; i <= 40; ++i) {
        input().moveMouse(from - glm::vec2(spacing * static_cast<float>(i) / 40.0f, 0));
        frames(1);
    }
    frames(45);
    input().releaseMouse(0, from - glm::vec2(spacing, 0));
    seconds(2.0f);
    EXPECT_NEAR(component<UiRect>("Ui/Row/Content").position.x, -200.0f, 0.5f);
    EXPECT_NEAR(scaleOf(2), 1.3f, 1e-3f);
    EXPECT_NEAR(scaleOf(1), 0.8f, 1e-3f) << "d = 2: the middle band on the left";
    EXPECT_NEAR(scaleOf(3), 0.8f, 1e-3f);
    EXPECT_NEAR(scaleOf(4), 0.61f, 1e-3f);
    EXPECT_EQ(engine->scenes().current(), "Level Selection") << "a drag that began on a level chooses none";
}

}  // namespace
}  // namespace furrow::test
