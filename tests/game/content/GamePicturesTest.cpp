/*
 * Reads the game's textures back through TextureLibrary and checks their pixels, because a wrongly
 * drawn picture raises no error by itself. The fixture registers the game's content before each
 * test, and the tests then fetch pictures by name. Some checks go through all the listed names, so
 * a newly registered picture is covered without a change here; others probe chosen points of a
 * single picture.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/TextureImage.h"
#include "game/content/GameContent.h"

namespace furrow {
namespace {

glm::vec4 sample(const TextureImage& image, float u, float v) {
    // The cast drops the fraction, so in a picture 100 wide u = 0.285 reads column 28. At u = 1
    // the product is the width itself, one past the last column, and min brings it back; a
    // negative u or v is not caught.
    return image.at(std::min(image.width - 1, static_cast<int>(u * static_cast<float>(image.width))),
                    std::min(image.height - 1, static_cast<int>(v * static_cast<float>(image.height))));
}

class GamePicturesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so in one process this call is repeated and has to
    // tolerate that.
    GamePicturesTest() { registerGameContent(); }
};

TEST_F(GamePicturesTest, TheGamesNamesComeFirstInTheirOrder) {
    const auto& names = TextureLibrary::names();
    const std::vector<std::string> first = {"white", "steering_wheel", "pedal_accelerator", "pedal_brake", "skid_mark"};
    // An ASSERT, since the loop below would otherwise index past the end of a shorter list.
    ASSERT_GE(names.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(names[i], first[i]);
    for (const char* more : {"grass", "soil", "gravel", "planks", "icon_pause", "icon_fuel"})
        EXPECT_TRUE(TextureLibrary::has(more)) << more;
}

TEST_F(GamePicturesTest, EveryTextureIsPaintedAndNotBlank) {
    for (const std::string& name : TextureLibrary::names()) {
        SCOPED_TRACE(name);
        const TextureImage& image = TextureLibrary::image(name);
        ASSERT_GT(image.width, 0);
        ASSERT_EQ(image.rgba.size(), static_cast<size_t>(image.width * image.height * 4));
        bool anyOpaque = false;
        // Byte 3 is the first pixel's alpha and each pixel takes four bytes, so only alphas are
        // read; one above 200 is enough.
        for (size_t i = 3; i < image.rgba.size(); i += 4) anyOpaque |= image.rgba[i] > 200;
        EXPECT_TRUE(anyOpaque);
    }
}

TEST_F(GamePicturesTest, SteeringWheelIsARingWithAMarkerAtTheTop) {
    const TextureImage& wheel = TextureLibrary::image("steering_wheel");
    EXPECT_LT(sample(wheel, 0.02f, 0.02f).a, 0.01f) << "corners are see-through";
    EXPECT_LT(sample(wheel, 0.5f, 0.28f).a, 0.01f) << "between rim and hub is open";
    EXPECT_GT(sample(wheel, 0.5f, 0.5f).a, 0.99f) << "the hub";
    // Both points lie 0.43 from the centre, so they hit the same ring and differ only in angle.
    const glm::vec4 top = sample(wheel, 0.5f, 0.07f), side = sample(wheel, 0.07f, 0.5f);
    EXPECT_GT(top.a, 0.99f);
    EXPECT_GT(top.r, 0.9f) << "the marker at the top is yellow, so the turn shows";
    EXPECT_GT(top.g, 0.6f);
    EXPECT_LT(side.r, 0.5f) << "the rest of the rim is dark";
}

TEST_F(GamePicturesTest, SkidMarkTilesAlongTheStripAndFadesAtItsEdges) {
    const TextureImage& mark = TextureLibrary::image("skid_mark");
    EXPECT_TRUE(mark.tiles);
    EXPECT_LT(sample(mark, 0.0f, 0.3f).a, sample(mark, 0.5f, 0.3f).a * 0.3f);
    // v wraps: the first and last rows differ no more than neighbouring rows do.
    float seam = 0.0f, inner = 0.0f;
    for (int x = 0; x < mark.width; ++x) {
        // Both sums run over a whole row of alphas, so the slack of 2 below is for the row, not
        // for each pixel. Rows 10 and 11 stand for ordinary neighbours.
        seam += std::fabs(mark.at(x, 0).a - mark.at(x, mark.height - 1).a);
        inner += std::fabs(mark.at(x, 10).a - mark.at(x, 11).a);
    }
    EXPECT_LE(seam, inner + 2.0f);
}

TEST_F(GamePicturesTest, IconsAreWhiteShapesOnTransparency) {
    for (const std::string& name : TextureLibrary::names()) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (name.rfind("icon_", 0) != 0) continue;
        SCOPED_TRACE(name);
        const TextureImage& icon = TextureLibrary::image(name);
        EXPECT_LT(icon.at(0, 0).a, 0.01f);
        size_t covered = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) covered += icon.at(x, y).a > 0.5f;
        // The bounds use whole-number division: a 64 by 64 icon has 4096 pixels and must cover
        // more than 409 and fewer than 3686.
        const size_t all = static_cast<size_t>(icon.width * icon.height);
        EXPECT_GT(covered, all / 10);
        EXPECT_LT(covered, all * 9 / 10);
    }
}

}  // namespace
}  // namespace furrow
