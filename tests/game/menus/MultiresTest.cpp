/*
 * Loads one object carrying Multires at a chosen screen size and checks that its x scale and x
 * position are multiplied by the screen's aspect over that of 800 x 480, with y and z left alone.
 */
#include <gtest/gtest.h>

#include "game/menus/Multires.h"
#include "tests/game/GameFixture.h"

namespace furrow {
namespace {

class MultiresTest : public test::GameFixture {
protected:
    Transform& run(int width, int height) {
        // The size is set before the load, so the component meets no other size first.
        engine->screen().width = width;
        engine->screen().height = height;
        scene("Menu", R"({"objects": [{"name": "Backdrop", "position": [1.5, 2, 3], "scale": [2, 4, 5],
                                       "components": [{"type": "Multires"}]}]})");
        load("Menu");
        frames(1);
        return path("Backdrop").transform();
    }
};

TEST_F(MultiresTest, OnTheReferenceAspectNothingChanges) {
    const Transform& t = run(800, 480);
    EXPECT_NEAR(t.localScale().x, 2.0f, 1e-6f);
    EXPECT_NEAR(t.localPosition().x, 1.5f, 1e-6f);
    EXPECT_EQ(engine->screen().orientation, Screen::Orientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(component<Multires>("Backdrop").x, 800.0f);
    EXPECT_FLOAT_EQ(component<Multires>("Backdrop").y, 480.0f);
}

TEST_F(MultiresTest, AWiderScreenStretchesWidthAndPlaceAlone) {
    const Transform& t = run(1920, 1080);
    // 1.7778 / 1.6667 = 1.0667, which takes the scale from 2 to about 2.133 and the position from
    // 1.5 to 1.6.
    const float factor = (1920.0f / 1080.0f) / (800.0f / 480.0f);
    EXPECT_NEAR(factor, 1.0667f, 1e-4f);
    EXPECT_NEAR(t.localScale().x, 2.0f * factor, 1e-5f);
    EXPECT_NEAR(t.localPosition().x, 1.5f * factor, 1e-5f);
    EXPECT_FLOAT_EQ(t.localScale().y, 4.0f);
    EXPECT_FLOAT_EQ(t.localScale().z, 5.0f);
    EXPECT_FLOAT_EQ(t.localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(t.localPosition().z, 3.0f);
}

}  // namespace
}  // namespace furrow
