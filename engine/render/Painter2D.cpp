/*
 * Turns a list of 2D quads into triangles and draws them in list order, so later quads cover
 * earlier ones. paint sets the GL state and walks the list; append adds six vertices per quad to
 * vertices_, and flush uploads and draws what has gathered when the next quad needs another
 * texture. Shape, outline and colour travel in the vertices, so only a texture change splits a
 * batch.
 */
#include "engine/render/Painter2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SceneShaders.h"
#include "engine/render/TextureCache.h"

namespace furrow {

namespace {

glm::vec4 toVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

float kindCode(Quad2D::Kind kind) {
    switch (kind) {
        case Quad2D::Kind::Picture: return 0.0f;
        case Quad2D::Kind::Glyph: return 1.0f;
        case Quad2D::Kind::Plain: break;
    }
    return 2.0f;
}

}  // namespace

Painter2D::Painter2D(TextureCache& textures, const GlyphAtlas* atlas)
    : textures_(textures),
      atlas_(atlas),
      program_("paint", shaders::paintVertex, shaders::paintFragment),
      vao_(genVertexArray()),
      buffer_(genBuffer()) {
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    // The vertex array records this layout for the buffer bound above; a change to Vertex has to
    // be matched in the slots below.
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, local));
    attribute(4, 4, offsetof(Vertex, shape));
    attribute(5, 4, offsetof(Vertex, outline));
    glBindVertexArray(0);
}

GLuint Painter2D::textureOf(const Quad2D& q) {
    if (q.kind == Quad2D::Kind::Glyph && atlas_) return textures_.atlas(*atlas_);
    return textures_.texture(q.texture);
}

void Painter2D::append(const Quad2D& q) {
    const glm::vec2 half(0.5f * q.rect.z, 0.5f * q.rect.w);
    const glm::vec2 centre(q.rect.x + half.x, q.rect.y + half.y);
    // Half the shorter side is the limit: a 40 by 10 quad that asks for radius 8 gets 5. The
    // absolute values keep the clamp's range valid for a rect of negative size.
    const float radius = std::clamp(q.radius, 0.0f, std::min(std::fabs(half.x), std::fabs(half.y)));
    const glm::vec4 shape(std::fabs(half.x), std::fabs(half.y), radius, kindCode(q.kind));
    const glm::vec4 outline(q.outline.r, q.outline.g, q.outline.b, q.outlineWidth);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const glm::vec2 uvs[4] = {{q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.z, q.uv.w}, {q.uv.x, q.uv.w}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Taken before the matrix, so a turned or stretched quad still measures its corners and
        // outline in its own units, those of shape.
        const glm::vec2 local = corners[i] * half;
        const glm::vec3 p = q.matrix * glm::vec3(centre + local, 1.0f);
        v[i] = {glm::vec2(p), uvs[i], toVec(q.color), local, shape, outline};
    }
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[2], v[3], v[0]});
}

void Painter2D::flush(GLuint texture) {
    // Also covers the first quad of a list, where paint flushes before anything has been appended.
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

void Painter2D::paint(const DrawList2D& list, glm::vec2 screen) {
    drawCalls_ = 0;
    if (list.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up with its own factors: half-opaque over opaque gives 0.5 + 0.5 = 1, where the
    // colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set("uScreen", screen);
    program_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    GLuint current = 0;
    for (const Quad2D& q : list) {
        // Plain quads never sample, so they ride along with whatever texture is bound.
        const GLuint texture = q.kind == Quad2D::Kind::Plain && current ? current : textureOf(q);
        if (texture != current) {
            flush(current);
            current = texture;
        }
        append(q);
    }
    flush(current);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace furrow
