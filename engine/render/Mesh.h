#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

// Triangle geometry on the CPU side, in the owning object's local space. The renderer uploads
// it again whenever `version()` changes.
class Mesh {
public:
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Per-vertex tints (linear 0..1) that multiply the material colour; empty means white.
    const std::vector<glm::vec4>& colors() const { return colors_; }
    std::uint64_t version() const { return version_; }

    void setVertices(std::vector<glm::vec3> v);
    void setNormals(std::vector<glm::vec3> n);
    void setUV(std::vector<glm::vec2> uv);
    void setColors(std::vector<glm::vec4> c);
    // Three vertex indices a triangle; every index must name a vertex.
    void setTriangles(std::vector<std::uint32_t> t);
    // Smooth normals from the triangles, each face weighted by its area.
    void recalculateNormals();
    // The axis-aligned bounds of the vertices (zero size when empty).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::vector<glm::vec4> colors_;
    std::uint64_t version_ = 0;
};

}  // namespace furrow
