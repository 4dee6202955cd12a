#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/render/GlHandle.h"
#include "engine/render/SceneVertex.h"

namespace furrow {

// Indexed triangles on the GPU in the scene layout, with attribute slots 4 to 7 taking a model
// matrix per instance. Geometry is either uploaded whole, or given room that is then written
// piece by piece.
class GpuGeometry {
public:
    GpuGeometry();

    // Replaces everything.
    void upload(const SceneGeometry& geometry);
    // Makes room for this many vertices and indices, empty.
    void reserve(size_t vertices, size_t indices);
    // Writes into the room, from the given places on; setIndexCount says how much is in use.
    void writeVertices(size_t first, const SceneVertex* vertices, size_t count);
    void writeIndices(size_t first, const std::uint32_t* indices, size_t count);
    void setIndexCount(size_t indices);
    size_t indexCount() const { return indexCount_; }

    // Model matrices come from `buffer` at `offset` bytes, one per instance.
    void bindInstances(GLuint buffer, size_t offset) const;
    // Every vertex shares one model matrix (world-space geometry).
    void bindModel(const glm::mat4& model) const;
    void draw(GLsizei instances = 1) const;

private:
    GlVertexArray vao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    size_t indexCount_ = 0;
};

}  // namespace furrow
