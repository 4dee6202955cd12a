#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/render/GpuGeometry.h"
#include "engine/render/SceneVertex.h"

namespace furrow {

// Baked world-space geometry of one material, in a GPU buffer of fixed room with a copy kept
// here. Ribbons laid one quad at a time (skid marks: each quad starts on the edge where the
// last one ended) are welded as they come: a quad that carries on straight in the same line
// stretches the last one instead of adding its own, its texture running on (the v coordinate
// keeps counting, so a repeating texture looks the same), until the ribbon turns or the
// stretched quad reaches kLongestQuad. Curves keep as many quads as their shape needs.
class StaticChunk {
public:
    static constexpr size_t kVertices = 1 << 14;
    static constexpr size_t kIndices = 3 << 14;
    static constexpr float kLongestQuad = 4.0f;
    // How far a new edge may lie from the stretched quad's sides.
    static constexpr float kTolerance = 0.01f;

    StaticChunk(int materialId, bool castShadows, size_t vertices = kVertices, size_t indices = kIndices);

    int materialId() const { return materialId_; }
    bool castShadows() const { return castShadows_; }
    bool fits(const SceneGeometry& part) const;
    // Adds a part (world space, indices from its own first vertex); ribbon quads may weld.
    void add(const SceneGeometry& part, bool weld);
    void clear();
    // Sends what changed since the last upload to the GPU.
    void upload();
    const GpuGeometry& gpu() const { return gpu_; }
    bool empty() const { return cpu_.indices.empty(); }
    size_t triangles() const { return cpu_.indices.size() / 3; }
    const glm::vec3& low() const { return low_; }
    const glm::vec3& high() const { return high_; }

private:
    // The open end of a ribbon: where its last quad's far edge sits in the copy.
    struct RibbonEnd {
        std::uint32_t first;  // the quad's first vertex
    };
    using EdgeKey = std::tuple<long, long, long, long, long, long>;
    static EdgeKey keyOf(const glm::vec3& left, const glm::vec3& right);
    static bool isQuad(const SceneGeometry& part);
    bool tryWeld(const SceneGeometry& quad);
    void markDirty(size_t from, size_t to);

    int materialId_;
    bool castShadows_;
    size_t vertexRoom_, indexRoom_;
    GpuGeometry gpu_;
    SceneGeometry cpu_;
    size_t uploadedVertices_ = 0, uploadedIndices_ = 0;
    size_t dirtyFrom_ = SIZE_MAX, dirtyTo_ = 0;
    std::map<EdgeKey, RibbonEnd> ends_;
    glm::vec3 low_{1e30f}, high_{-1e30f};
};

}  // namespace furrow
