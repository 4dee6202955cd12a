/*
 * Turns meshes into the vertices and index lists the scene shaders read. One path merges equal
 * vertices through a hash map; the other moves each vertex into world space and leaves duplicates
 * alone. Both fill in missing attributes alike, and appending shifts the new indices past the
 * vertices already stored.
 */
#include "engine/render/SceneVertex.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace furrow {

std::uint32_t SceneVertex::pack(const glm::vec4& c) {
    // Rounds to nearest after clamping, so 0.5 gives 128; red takes the lowest byte, so opaque red
    // packs to 0xff0000ff.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

namespace {

SceneVertex vertexOf(const Mesh& mesh, std::uint32_t i) {
    // An attribute counts only when it has one entry per vertex; otherwise the vertex gets
    // coordinate zero or opaque white.
    const bool hasUV = mesh.uv().size() == mesh.vertices().size();
    const bool hasColors = mesh.colors().size() == mesh.vertices().size();
    return {mesh.vertices()[i], hasUV ? mesh.uv()[i] : glm::vec2(0.0f),
            hasColors ? SceneVertex::pack(mesh.colors()[i]) : 0xffffffffU};
}

struct VertexHash {
    size_t operator()(const SceneVertex& v) const {
        size_t h = v.color;
        for (float f : {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y})
            h = h * 1000003U ^ std::hash<float>{}(f);
        return h;
    }
};

}  // namespace

SceneGeometry SceneGeometry::of(const Mesh& mesh) {
    SceneGeometry g;
    std::unordered_map<SceneVertex, std::uint32_t, VertexHash> seen;
    g.indices.reserve(mesh.triangles().size());
    for (std::uint32_t index : mesh.triangles()) {
        const SceneVertex v = vertexOf(mesh, index);
        // The size is read before the push, so a new vertex is mapped to the slot it is about to
        // fill.
        auto [it, fresh] = seen.try_emplace(v, static_cast<std::uint32_t>(g.vertices.size()));
        if (fresh) g.vertices.push_back(v);
        g.indices.push_back(it->second);
    }
    return g;
}

void SceneGeometry::append(const SceneGeometry& other) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

void SceneGeometry::appendWorld(const Mesh& mesh, const glm::mat4& model, glm::vec3& low, glm::vec3& high) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t i = 0; i < mesh.vertices().size(); ++i) {
        SceneVertex v = vertexOf(mesh, i);
        v.position = glm::vec3(model * glm::vec4(v.position, 1.0f));
        // The bounds are widened, not reset: the caller sets their start, and an empty mesh leaves
        // them as they were.
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        vertices.push_back(v);
    }
    for (std::uint32_t index : mesh.triangles()) indices.push_back(base + index);
}

}  // namespace furrow
