/*
 * Checks the game's built-in models as the mesh library hands them out: that each exists and is
 * well formed, has the expected size and origin, and is swapped at a distance for a simpler mesh.
 * The models are registered first and then looked up by name, so the names here must match the
 * registered ones.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshLibrary.h"
#include "game/content/GameContent.h"
#include "tests/engine/render/MeshChecks.h"

namespace furrow::test {
namespace {

// Kept by hand: a newly registered model is checked only once its name is added here, along with
// its "_far" version if it has one.
const char* const kModels[] = {"wheel",    "tyre",  "hub",      "cab",   "wheat",     "wheat_far", "tree",
                               "tree_far", "pine",  "pine_far", "crown", "crown_far", "rock",      "roof",
                               "post",     "fence", "gate",     "cloud", "arrow"};

class GameModelsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so registration runs repeatedly in one
    // process and has to tolerate that.
    GameModelsTest() { registerGameContent(); }
};

TEST_F(GameModelsTest, EveryModelIsInTheLibraryAndWellFormed) {
    for (const char* name : kModels) {
        EXPECT_TRUE(MeshLibrary::has(name)) << name;
        expectWellFormed(name);
    }
}

TEST_F(GameModelsTest, ModelsWindOutwardsAndHaveTheirDocumentedSizes) {
    for (const char* name : {"roof", "post"}) expectWoundOutwards(name);
    // Wheel, tyre and roof are centred on their origin, while post and fence stand on y = 0. The
    // gate runs from x = 0 to 1, so its origin lies at one end, not in the middle.
    const Extent cases[] = {
        {"wheel", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.02f},
        {"tyre", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.02f},
        {"roof", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-6f},
        {"post", {-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, 1e-6f},
        {"fence", {-0.5f, 0.0f, -0.05f}, {0.5f, 1.0f, 0.05f}, 0.06f},
        {"gate", {0.0f, 0.05f, -0.03f}, {1.0f, 1.0f, 0.03f}, 0.06f},
    };
    for (const Extent& e : cases) expectExtent(e);
}

TEST_F(GameModelsTest, GroundScenerySitsOnItsOrigin) {
    for (const char* name : {"wheat", "tree", "tree_far", "pine", "pine_far", "post", "fence"}) {
        SCOPED_TRACE(name);
        const auto mesh = MeshLibrary::get(name);
        // A foot at y = 0 stays on the ground whatever the scale, and a height near one makes the
        // vertical scale roughly the height in the scene.
        EXPECT_NEAR(mesh->boundsMin().y, 0.0f, 0.02f);
        EXPECT_GT(mesh->boundsMax().y, 0.8f);
        EXPECT_LT(mesh->boundsMax().y, 1.1f);
    }
}

TEST_F(GameModelsTest, WheelHubTakesTheMaterialColourAndTheRubberIsDark) {
    const auto mesh = MeshLibrary::get("wheel");
    size_t white = 0, dark = 0;
    for (const glm::vec4& c : mesh->colors()) {
        // Red alone tells the two apart: above 0.99 counts as the white hub, below 0.2 as rubber,
        // and anything between as neither.
        if (c.r > 0.99f) ++white;
        if (c.r < 0.2f) ++dark;
    }
    EXPECT_GT(white, 0u);
    EXPECT_GT(dark, white) << "the tread has more faces than the hub";
}

TEST_F(GameModelsTest, WheatIsTwoSidedAndFarTuftsStandInBeyondTwentyFourMetres) {
    EXPECT_TRUE(MeshLibrary::twoSided("wheat"));
    EXPECT_TRUE(MeshLibrary::twoSided("wheat_far"));
    EXPECT_FALSE(MeshLibrary::twoSided("tree"));
    const MeshLibrary::Lod* lod = MeshLibrary::lod("wheat");
    ASSERT_NE(lod, nullptr);
    EXPECT_EQ(lod->mesh, MeshLibrary::get("wheat_far"));
    EXPECT_FLOAT_EQ(lod->distance, 24.0f);
    // A model without a distant version yields null, so callers have to check before using the
    // result.
    EXPECT_EQ(MeshLibrary::lod("post"), nullptr);
}

TEST_F(GameModelsTest, FarTreesAndCrownsStandInWithAboutTheirOutlineInThreeQuartersOfTheFacesOrFewer) {
    for (const char* name : {"tree", "pine", "crown"}) {
        SCOPED_TRACE(name);
        const MeshLibrary::Lod* lod = MeshLibrary::lod(name);
        ASSERT_NE(lod, nullptr);
        EXPECT_EQ(lod->mesh, MeshLibrary::get(std::string(name) + "_far"));
        EXPECT_FLOAT_EQ(lod->distance, 35.0f);
        const auto near = MeshLibrary::get(name);
        // Three quarters in whole numbers, multiplied across to avoid a rounding division: a near
        // mesh of 100 allows at most 75, as 75 * 4 = 100 * 3.
        EXPECT_LE(lod->mesh->triangles().size() * 4, near->triangles().size() * 3);
        for (int axis = 0; axis < 3; ++axis) {
            // Comparing both corners on each axis keeps the outline from jumping visibly at the
            // switch; 0.08 is the most any side may differ.
            EXPECT_NEAR(lod->mesh->boundsMin()[axis], near->boundsMin()[axis], 0.08f) << axis;
            EXPECT_NEAR(lod->mesh->boundsMax()[axis], near->boundsMax()[axis], 0.08f) << axis;
        }
    }
}

}  // namespace
}  // namespace furrow::test
