/*
 * Collects transformed triangles in parallel arrays, three fresh vertices a face, and hands them
 * over as a Mesh. Transform, tint and texturing apply to the triangles added after they are set.
 */
#include "engine/render/MeshBuilder.h"

namespace furrow {

void MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    a = glm::vec3(transform_ * glm::vec4(a, 1.0f));
    b = glm::vec3(transform_ * glm::vec4(b, 1.0f));
    c = glm::vec3(transform_ * glm::vec4(c, 1.0f));
    // Taken from the transformed points, so the normal is right under uneven scaling too. A
    // mirroring transform would turn it inwards.
    const glm::vec3 face = glm::cross(b - a, c - a);
    const float length = glm::length(face);
    // Degenerate slivers carry no area; an up normal keeps them harmless.
    const glm::vec3 normal = length > 1e-12f ? face / length : glm::vec3(0, 1, 0);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    normals_.insert(normals_.end(), {normal, normal, normal});
    if (textured_) {
        uv_.insert(uv_.end(), {ua, ub, uc});
    } else {
        uv_.insert(uv_.end(), 3, glm::vec2(0.0f));
    }
    colors_.insert(colors_.end(), {tint_, tint_, tint_});
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // Both halves wind the same way round, so a flat quad gets one normal.
    triangle(a, b, c, {0, 0}, {1, 0}, {1, 1});
    triangle(c, d, a, {1, 1}, {0, 1}, {0, 0});
}

// Leaves the builder as new, with transform, tint and texturing back at their defaults. Vertices
// go in before triangles, since setTriangles() checks against them.
std::shared_ptr<Mesh> MeshBuilder::finish() {
    auto m = std::make_shared<Mesh>();
    m->setVertices(std::move(vertices_));
    m->setNormals(std::move(normals_));
    m->setUV(std::move(uv_));
    m->setColors(std::move(colors_));
    m->setTriangles(std::move(triangles_));
    *this = MeshBuilder();
    return m;
}

}  // namespace furrow
