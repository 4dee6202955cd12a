/*
 * Checks the texture library's names, places and lazy painting, and that tiled noise repeats
 * without a seam. A texture's place is its index in names(), with white at 0. A paint function
 * runs when the image is first asked for, and the result is kept until the name is added again,
 * which keeps the place but drops the old image.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/TextureImage.h"
#include "engine/render/TexturePaint.h"

namespace furrow {
namespace {

// The position is ignored, so all four pixels get the same colour.
TextureImage plain(glm::vec4 colour) {
    return TextureImage::paint(2, 2, 1, [colour](glm::vec2) { return colour; });
}

TEST(TextureLibraryTest, WhiteComesFirstAndNamesFindTheirPlaces) {
    const auto& names = TextureLibrary::names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "white");
    EXPECT_EQ(TextureLibrary::image("white").at(1, 1), glm::vec4(1.0f));
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(TextureLibrary::indexOf(names[i]), static_cast<int>(i));
    EXPECT_EQ(TextureLibrary::indexOf("nope"), -1);
    EXPECT_FALSE(TextureLibrary::has("nope"));
    EXPECT_THROW(TextureLibrary::image("nope"), std::out_of_range);
}

TEST(TextureLibraryTest, AnAddedTextureIsPaintedOnFirstUseAndKeepsItsPlaceWhenReplaced) {
    int paints = 0;
    TextureLibrary::add("test_red", [&paints] {
        ++paints;
        return plain({1, 0, 0, 1});
    });
    const int place = TextureLibrary::indexOf("test_red");
    // Measured against the current count, not a fixed number, since the library is shared and may
    // hold more textures.
    EXPECT_EQ(place, static_cast<int>(TextureLibrary::names().size()) - 1) << "added last";
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(TextureLibrary::image("test_red").at(0, 0), glm::vec4(1, 0, 0, 1));
    // The result is dropped; this second request is only there to show that nothing is painted
    // twice.
    TextureLibrary::image("test_red");
    EXPECT_EQ(paints, 1);
    TextureLibrary::add("test_red", [] { return plain({0, 0, 1, 1}); });
    EXPECT_EQ(TextureLibrary::indexOf("test_red"), place);
    EXPECT_EQ(TextureLibrary::image("test_red").at(0, 0), glm::vec4(0, 0, 1, 1)) << "painted afresh";
}

}  // namespace
// Noise tiles with its period: cells before the first and past the last wrap round to the
// same corners as those inside it.
TEST(TextureLibraryTest, TiledNoiseRepeatsEveryPeriodBothWays) {
    for (const int period : {1, 3, 8}) {
        for (const float u : {0.03f, 0.41f, 0.77f}) {
            const float inside = paint::tiledNoise(glm::vec2(u, 0.6f), period, 5);
            // Whole shifts must land on the same noise whatever the period. The two axes move in
            // opposite directions, so both negative and positive cells are reached: u = 0.41
            // shifted by -3 samples (-2.59, 3.6).
            for (const float shift : {-3.0f, -1.0f, 1.0f, 2.0f})
                EXPECT_NEAR(paint::tiledNoise(glm::vec2(u + shift, 0.6f - shift), period, 5), inside, 1e-3f)
                    << "period " << period << ", u " << u << ", shifted " << shift;
        }
    }
}

}  // namespace furrow
