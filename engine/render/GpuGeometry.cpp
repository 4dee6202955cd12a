/*
 * Keeps one mesh's vertices and indices in GPU buffers under a vertex array, and draws it
 * instanced. Fill it whole with upload, or call reserve and then write parts and set the index
 * count. Before draw, call bindInstances for a buffer of model matrices or bindModel for a single
 * one; both leave the vertex array bound, and draw relies on that.
 */
#include "engine/render/GpuGeometry.h"

namespace furrow {

namespace {

// A mat4 attribute takes four vec4 slots, one per column, so the model fills 4 to 7.
constexpr GLuint kModelSlot = 4;

template <class T>
GLsizeiptr bytes(size_t n) {
    return static_cast<GLsizeiptr>(n * sizeof(T));
}

}  // namespace

GpuGeometry::GpuGeometry() : vao_(genVertexArray()), vertices_(genBuffer()), indices_(genBuffer()) {
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    // The vertex array records this binding, so binding the array later brings the index buffer
    // with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    const auto stride = static_cast<GLsizei>(sizeof(SceneVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SceneVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SceneVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(SceneVertex, color)));
    // A divisor of 1 steps the model columns once per instance rather than once per vertex.
    for (GLuint i = 0; i < 4; ++i) glVertexAttribDivisor(kModelSlot + i, 1);
    glBindVertexArray(0);
}

void GpuGeometry::upload(const SceneGeometry& g) {
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, bytes<SceneVertex>(g.vertices.size()), g.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes<std::uint32_t>(g.indices.size()), g.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    setIndexCount(g.indices.size());
}

// Allocates room without contents. The index count drops to 0, so nothing is drawn until
// setIndexCount is called after the writes.
void GpuGeometry::reserve(size_t vertices, size_t indices) {
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, bytes<SceneVertex>(vertices), nullptr, GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes<std::uint32_t>(indices), nullptr, GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    setIndexCount(0);
}

// Positions count vertices, not bytes, and the range must lie within the room allocated. The array
// buffer binding is not vertex array state, so none needs binding here.
void GpuGeometry::writeVertices(size_t first, const SceneVertex* vertices, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferSubData(GL_ARRAY_BUFFER, bytes<SceneVertex>(first), bytes<SceneVertex>(count), vertices);
}

void GpuGeometry::writeIndices(size_t first, const std::uint32_t* indices, size_t count) {
    // The index buffer is reached through the vertex array; without this the write would go to
    // whichever array was bound.
    glBindVertexArray(vao_.get());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, bytes<std::uint32_t>(first), bytes<std::uint32_t>(count), indices);
    glBindVertexArray(0);
}

void GpuGeometry::setIndexCount(size_t indices) { indexCount_ = indices; }

void GpuGeometry::bindInstances(GLuint buffer, size_t offset) const {
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kModelSlot + i);
        // Each pointer captures the buffer bound above. Offset is in bytes: from 128, the columns
        // start at 128, 144, 160 and 176, and the next instance 64 further on.
        glVertexAttribPointer(kModelSlot + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(offset + i * sizeof(glm::vec4)));
    }
}

void GpuGeometry::bindModel(const glm::mat4& model) const {
    glBindVertexArray(vao_.get());
    for (GLuint i = 0; i < 4; ++i) {
        // With the arrays off, the shader reads the constant values set below. Those belong to the
        // context, not the vertex array, so they must be set again once another model has been
        // bound.
        glDisableVertexAttribArray(kModelSlot + i);
        glVertexAttrib4fv(kModelSlot + i, &model[static_cast<int>(i)][0]);
    }
}

void GpuGeometry::draw(GLsizei instances) const {
    if (indexCount_ == 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr, instances);
}

}  // namespace furrow
