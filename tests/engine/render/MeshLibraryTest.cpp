#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshShapes.h"

namespace furrow {
namespace {

TEST(MeshLibraryTest, EveryMeshIsWellFormed) {
    for (const std::string& name : MeshLibrary::names()) {
        SCOPED_TRACE(name);
        const auto mesh = MeshLibrary::get(name);
        ASSERT_TRUE(mesh);
        const size_t n = mesh->vertices().size();
        ASSERT_GT(mesh->triangles().size(), 0u);
        EXPECT_EQ(mesh->triangles().size() % 3, 0u);
        EXPECT_EQ(mesh->normals().size(), n);
        EXPECT_EQ(mesh->uv().size(), n);
        EXPECT_EQ(mesh->colors().size(), n);
        for (const glm::vec3& normal : mesh->normals()) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
        EXPECT_EQ(MeshLibrary::get(name), mesh) << "meshes are built once and shared";
    }
}

// Convex shapes: every face must face away from the centre, or the renderer culls it.
TEST(MeshLibraryTest, ConvexShapesWindOutwards) {
    for (const char* name : {"box", "cylinder", "cone", "sphere", "wedge", "roof", "post"}) {
        SCOPED_TRACE(name);
        const auto mesh = MeshLibrary::get(name);
        const glm::vec3 centre = 0.5f * (mesh->boundsMin() + mesh->boundsMax());
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const glm::vec3 face = glm::cross(b - a, c - a);
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), -1e-6f) << "triangle " << i / 3;
            EXPECT_GT(glm::dot(face, mesh->normals()[t[i]]), 0.0f) << "normal of triangle " << i / 3;
        }
    }
}

struct Extent {
    const char* name;
    glm::vec3 min, max;
    float tolerance;
};

TEST(MeshLibraryTest, ShapesHaveTheirDocumentedSizes) {
    const Extent cases[] = {
        {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-6f},
        {"plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, 1e-6f},
        {"cylinder", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.02f},
        {"wheel", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.02f},
        {"tyre", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.02f},
        {"roof", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-6f},
        {"post", {-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, 1e-6f},
        {"fence", {-0.5f, 0.0f, -0.05f}, {0.5f, 1.0f, 0.05f}, 0.06f},
        {"gate", {0.0f, 0.05f, -0.03f}, {1.0f, 1.0f, 0.03f}, 0.06f},
    };
    for (const Extent& e : cases) {
        SCOPED_TRACE(e.name);
        const auto mesh = MeshLibrary::get(e.name);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(mesh->boundsMin()[k], e.min[k], e.tolerance) << "axis " << k;
            EXPECT_NEAR(mesh->boundsMax()[k], e.max[k], e.tolerance) << "axis " << k;
        }
    }
}

TEST(MeshLibraryTest, GroundScenerySitsOnItsOrigin) {
    for (const char* name : {"wheat", "tree", "pine", "post", "fence"}) {
        SCOPED_TRACE(name);
        const auto mesh = MeshLibrary::get(name);
        EXPECT_NEAR(mesh->boundsMin().y, 0.0f, 0.02f);
        EXPECT_GT(mesh->boundsMax().y, 0.8f);
        EXPECT_LT(mesh->boundsMax().y, 1.1f);
    }
}

TEST(MeshLibraryTest, WheelHubTakesTheMaterialColourAndTheRubberIsDark) {
    const auto mesh = MeshLibrary::get("wheel");
    size_t white = 0, dark = 0;
    for (const glm::vec4& c : mesh->colors()) {
        if (c.r > 0.99f) ++white;
        if (c.r < 0.2f) ++dark;
    }
    EXPECT_GT(white, 0u);
    EXPECT_GT(dark, white) << "the tread has more faces than the hub";
}

TEST(MeshLibraryTest, UnknownNamesAreRefused) {
    EXPECT_FALSE(MeshLibrary::has("teapot"));
    EXPECT_EQ(MeshLibrary::get("teapot"), nullptr);
    for (const char* kept : {"box", "plane", "cylinder", "cone", "sphere"}) EXPECT_TRUE(MeshLibrary::has(kept)) << kept;
}

}  // namespace
}  // namespace furrow
