#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

class Mesh;

// One vertex as the scene shaders read it: position, texture coordinate and RGBA8 tint. Faces
// are lit flat with normals the fragment shader takes from the surface itself, so vertices
// that share a place, coordinate and tint are shared between faces.
struct SceneVertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::uint32_t color;

    bool operator==(const SceneVertex&) const = default;
    static std::uint32_t pack(const glm::vec4& c);
};

// Vertices with the triangles that index them.
struct SceneGeometry {
    std::vector<SceneVertex> vertices;
    std::vector<std::uint32_t> indices;

    // The mesh with equal vertices merged.
    static SceneGeometry of(const Mesh& mesh);
    // Appends another geometry, its indices moved past the vertices already here.
    void append(const SceneGeometry& other);
    // Appends the mesh moved into world space by `model`, and returns its world bounds.
    void appendWorld(const Mesh& mesh, const glm::mat4& model, glm::vec3& low, glm::vec3& high);
};

}  // namespace furrow
