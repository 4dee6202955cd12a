/*
 * Holds geometry whose setters each raise the version, which is how users notice a change.
 * Vertices must be set before triangles, because the indices are checked against them, and
 * recalculateNormals() needs both.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace furrow {

void Mesh::setVertices(std::vector<glm::vec3> v) {
    vertices_ = std::move(v);
    ++version_;
}

void Mesh::setNormals(std::vector<glm::vec3> n) {
    normals_ = std::move(n);
    ++version_;
}

void Mesh::setUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::setColors(std::vector<glm::vec4> c) {
    colors_ = std::move(c);
    ++version_;
}

void Mesh::setTriangles(std::vector<std::uint32_t> t) {
    // Both checks come before the move, so a rejected list leaves the old triangles and version in
    // place.
    if (t.size() % 3 != 0) throw std::invalid_argument("triangle list length is not a multiple of 3");
    for (std::uint32_t i : t)
        if (i >= vertices_.size()) throw std::out_of_range("triangle index past the last vertex");
    triangles_ = std::move(t);
    ++version_;
}

void Mesh::recalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Left unnormalised on purpose: its length is twice the triangle's area, which gives
        // larger faces more weight in the sum.
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (glm::vec3& v : n) {
        const float len = glm::length(v);
        // Vertices without a triangle, or whose faces cancel out, get an up normal instead of a
        // division by zero.
        v = len > 1e-12f ? v / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    ++version_;
}

glm::vec3 Mesh::boundsMin() const {
    if (vertices_.empty()) return glm::vec3(0.0f);
    glm::vec3 m = vertices_[0];
    for (const glm::vec3& v : vertices_) m = glm::min(m, v);
    return m;
}

glm::vec3 Mesh::boundsMax() const {
    if (vertices_.empty()) return glm::vec3(0.0f);
    glm::vec3 m = vertices_[0];
    for (const glm::vec3& v : vertices_) m = glm::max(m, v);
    return m;
}

}  // namespace furrow
