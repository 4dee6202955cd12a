/*
 * Checks the meshes a MeshLibrary gives out by name: their form and size, the cells of the plane,
 * the answer to unknown names, and how added meshes are built and drawn. The library is reached
 * through static calls, so what one test adds is still there for tests run after it in the same
 * process. The checks that suit many meshes come from MeshChecks.h and take a name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshShapes.h"
#include "tests/engine/render/MeshChecks.h"

namespace furrow::test {
namespace {

TEST(MeshLibraryTest, EveryMeshIsWellFormed) {
    for (const std::string& name : MeshLibrary::names()) expectWellFormed(name);
}

TEST(MeshLibraryTest, ThePrimitivesWindOutwardsAndHaveTheirDocumentedSizes) {
    // The plane is not among them: its centre lies in its own surface, so no side of it is
    // outwards.
    for (const char* name : {"box", "cylinder", "cone", "sphere", "wedge"}) expectWoundOutwards(name);
    // The cylinder gets a wider tolerance because flat faces round a circle may fall a little
    // short of its radius.
    const Extent cases[] = {
        {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-6f},
        {"plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, 1e-6f},
        {"cylinder", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.02f},
    };
    for (const Extent& e : cases) expectExtent(e);
}

// Ground planes are scaled to hundreds of metres, layered a few millimetres apart: a rasteriser
// that works out a pixel's depth from a triangle reaching far past the screen (Chromium's) loses
// the upper layer under the lower. In small cells it keeps it, and the texture still runs over the
// plane whole, as on one quad.
TEST(MeshLibraryTest, ThePlaneIsLaidInSmallCellsThatFaceUpWithItsTextureOverItWhole) {
    const auto plane = MeshLibrary::get("plane");
    ASSERT_NE(plane, nullptr);
    const auto& v = plane->vertices();
    const auto& t = plane->triangles();
    // Two triangles a cell over 16 by 16 cells make 512 triangles, or 1536 indices.
    ASSERT_GE(t.size(), 3u * 2 * 16 * 16);
    for (size_t i = 0; i < t.size(); i += 3) {
        const glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const glm::vec3 span = glm::max(glm::max(a, b), c) - glm::min(glm::min(a, b), c);
        EXPECT_LE(std::max(span.x, span.z), 1.0f / 16 + 1e-6f) << "triangle " << i / 3;
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3 << " faces up";
    }
    for (size_t i = 0; i < v.size(); ++i) {
        // The first coordinate follows z and the second x, from 0 at -0.5 to 1 at 0.5. A texture
        // starting again in each cell would fail here.
        EXPECT_NEAR(plane->uv()[i].x, v[i].z + 0.5f, 1e-6f);
        EXPECT_NEAR(plane->uv()[i].y, v[i].x + 0.5f, 1e-6f);
    }
}

TEST(MeshLibraryTest, UnknownNamesAreRefused) {
    EXPECT_FALSE(MeshLibrary::has("teapot"));
    EXPECT_EQ(MeshLibrary::get("teapot"), nullptr);
    EXPECT_EQ(MeshLibrary::lod("teapot"), nullptr);
    for (const char* kept : {"box", "plane", "cylinder", "cone", "sphere", "wedge"})
        EXPECT_TRUE(MeshLibrary::has(kept)) << kept;
}

TEST(MeshLibraryTest, AddedMeshesAreBuiltOnFirstUseAndCarryTheirDrawingOptions) {
    int builds = 0;
    // The builder refers to a local of this test, so it must not run once the test is over. The
    // get below makes it run, and later calls share that mesh.
    MeshLibrary::add("test_blade", [&builds] {
        ++builds;
        return MeshLibrary::shaped([](MeshBuilder& b) { b.triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}); })();
    });
    MeshLibrary::add("test_card", MeshLibrary::shaped(shapes::box, false));
    EXPECT_EQ(builds, 0);
    const auto blade = MeshLibrary::get("test_blade");
    EXPECT_EQ(MeshLibrary::get("test_blade"), blade);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(MeshLibrary::twoSided("test_blade"));
    EXPECT_EQ(MeshLibrary::lod("test_blade"), nullptr);
    MeshLibrary::setTwoSided("test_blade");
    MeshLibrary::setStandIn("test_blade", "test_card", 12.0f, 18.0f);
    EXPECT_TRUE(MeshLibrary::twoSided("test_blade"));
    const MeshLibrary::Lod* lod = MeshLibrary::lod("test_blade");
    ASSERT_NE(lod, nullptr);
    EXPECT_EQ(lod->mesh, MeshLibrary::get("test_card"));
    EXPECT_FLOAT_EQ(lod->distance, 12.0f);
    EXPECT_FLOAT_EQ(lod->shadowDistance, 18.0f);
}

}  // namespace
}  // namespace furrow::test
