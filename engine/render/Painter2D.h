#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"
#include "engine/render/GlHandle.h"
#include "engine/render/GlProgram.h"

namespace furrow {

class GlyphAtlas;
class TextureCache;

// Paints 2D draw lists with a shader for each kind of quad, batching neighbouring quads of one
// kind that share a texture.
class Painter2D {
public:
    Painter2D(TextureCache& textures, const GlyphAtlas* atlas);
    // `screen` is the size in screen units the list was laid out for; it fills the viewport.
    void paint(const DrawList2D& list, glm::vec2 screen);
    int lastDrawCalls() const { return drawCalls_; }
    std::array<const GlProgram*, 3> programs() const { return {&programs_[0], &programs_[1], &programs_[2]}; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 local;
        glm::vec3 shape;
        glm::vec4 outline;
    };
    // What a batch shares: its kind's program and its texture (none for plain colour).
    struct Batch {
        Quad2D::Kind kind = Quad2D::Kind::Plain;
        GLuint texture = 0;
        bool operator==(const Batch&) const = default;
    };
    void append(const Quad2D& q);
    void flush(const Batch& batch, glm::vec2 screen);
    Batch batchOf(const Quad2D& q);

    TextureCache& textures_;
    const GlyphAtlas* atlas_;
    std::array<GlProgram, 3> programs_;
    GlVertexArray vao_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace furrow
