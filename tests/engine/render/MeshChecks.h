#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/render/MeshLibrary.h"

namespace furrow::test {

// A library mesh has faces, a normal, texture coordinate and colour a vertex, unit normals,
// and is built once and shared.
inline void expectWellFormed(const std::string& name) {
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

// Convex shapes: every face must face away from the centre, or the renderer culls it.
inline void expectWoundOutwards(const std::string& name) {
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

struct Extent {
    const char* name;
    glm::vec3 min, max;
    float tolerance;
};

inline void expectExtent(const Extent& e) {
    SCOPED_TRACE(e.name);
    const auto mesh = MeshLibrary::get(e.name);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(mesh->boundsMin()[k], e.min[k], e.tolerance) << "axis " << k;
        EXPECT_NEAR(mesh->boundsMax()[k], e.max[k], e.tolerance) << "axis " << k;
    }
}

}  // namespace furrow::test
