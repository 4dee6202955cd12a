/*
 * Turns a list of 2D quads into triangles and draws them in list order, so later quads cover
 * earlier ones. paint walks the list, append gathers vertices in vertices_, and flush draws and
 * clears them whenever the kind or texture changes. Because the order is kept, a list that
 * alternates between two textures costs one draw call for each quad.
 */
#include "engine/render/Painter2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SceneShaders.h"
#include "engine/render/TextureCache.h"

namespace furrow {

namespace {

glm::vec4 toVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

size_t slot(Quad2D::Kind kind) { return static_cast<size_t>(kind); }

}  // namespace

Painter2D::Painter2D(TextureCache& textures, const GlyphAtlas* atlas)
    : textures_(textures),
      atlas_(atlas),
      programs_{GlProgram("paint picture", shaders::paintVertex, shaders::paintFragment(Quad2D::Kind::Picture)),
                GlProgram("paint glyph", shaders::paintVertex, shaders::paintFragment(Quad2D::Kind::Glyph)),
                GlProgram("paint plain", shaders::paintVertex, shaders::paintFragment(Quad2D::Kind::Plain))},
      vao_(genVertexArray()),
      buffer_(genBuffer()) {
    // slot() uses the kind's value as an index into programs_, so the initialisers above must stay
    // in this order.
    static_assert(static_cast<int>(Quad2D::Kind::Picture) == 0 && static_cast<int>(Quad2D::Kind::Glyph) == 1 &&
                  static_cast<int>(Quad2D::Kind::Plain) == 2);
    glBindVertexArray(vao_.get());
    // Each attribute remembers the buffer bound when it is set, so this has to come before the
    // calls below.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, local));
    attribute(4, 3, offsetof(Vertex, shape));
    attribute(5, 4, offsetof(Vertex, outline));
    glBindVertexArray(0);
}

Painter2D::Batch Painter2D::batchOf(const Quad2D& q) {
    switch (q.kind) {
        // With an atlas, glyph quads all use its texture and their own is ignored, so a run of
        // text stays in one batch.
        case Quad2D::Kind::Glyph: return {q.kind, atlas_ ? textures_.atlas(*atlas_) : textures_.texture(q.texture)};
        case Quad2D::Kind::Picture: return {q.kind, textures_.texture(q.texture, TextureCache::Reading::Stored)};
        case Quad2D::Kind::Plain: break;
    }
    return {Quad2D::Kind::Plain, 0};
}

void Painter2D::append(const Quad2D& q) {
    const glm::vec2 half(0.5f * q.rect.z, 0.5f * q.rect.w);
    const glm::vec2 centre(q.rect.x + half.x, q.rect.y + half.y);
    // A corner cannot be rounder than half the shorter side: a 100 x 20 quad with radius 30 gets
    // 10. The absolute values allow for a negative width or height.
    const float radius = std::clamp(q.radius, 0.0f, std::min(std::fabs(half.x), std::fabs(half.y)));
    const glm::vec3 shape(std::fabs(half.x), std::fabs(half.y), radius);
    const glm::vec4 outline(q.outline.r, q.outline.g, q.outline.b, q.outlineWidth);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const glm::vec2 uvs[4] = {{q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.z, q.uv.w}, {q.uv.x, q.uv.w}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // The offset from the centre is kept as it was before the matrix, in the same units as the
        // half size and radius in shape. A rect at (10, 20) of 100 x 40 has its centre at (60, 40)
        // and offsets of 50 and 20 either way.
        const glm::vec2 local = corners[i] * half;
        const glm::vec3 p = q.matrix * glm::vec3(centre + local, 1.0f);
        v[i] = {glm::vec2(p), uvs[i], toVec(q.color), local, shape, outline};
    }
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[2], v[3], v[0]});
}

void Painter2D::flush(const Batch& batch, glm::vec2 screen) {
    if (vertices_.empty()) return;
    GlProgram& program = programs_[slot(batch.kind)];
    program.use();
    program.set("uScreen", screen);
    if (batch.kind != Quad2D::Kind::Plain) {
        program.set("uTexture", 0);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
    }
    // Fresh storage for each batch means the driver need not wait for the previous draw to finish
    // reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

void Painter2D::paint(const DrawList2D& list, glm::vec2 screen) {
    // Reset before the early return, so an empty list reports no draw calls.
    drawCalls_ = 0;
    if (list.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: painting alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_.get());
    // The vertex array does not restore this binding, and glBufferData in flush writes to whatever
    // is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    Batch current = batchOf(list.front());
    for (const Quad2D& q : list) {
        const Batch batch = batchOf(q);
        // Draw before appending, or the new quad would be painted with the old batch's texture and
        // program.
        if (!(batch == current)) {
            flush(current, screen);
            current = batch;
        }
        append(q);
    }
    flush(current, screen);
    glBindVertexArray(0);
    // Depth testing and culling stay off, so a 3D pass that follows has to turn on what it needs.
    glDisable(GL_BLEND);
}

}  // namespace furrow
