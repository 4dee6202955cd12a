#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"
#include "engine/render/GlHandle.h"
#include "engine/render/GlProgram.h"

namespace furrow {

class GlyphAtlas;
class TextureCache;

// Paints 2D draw lists with one shader, batching neighbouring quads that share a texture.
class Painter2D {
public:
    Painter2D(TextureCache& textures, const GlyphAtlas* atlas);
    // `screen` is the size in screen units the list was laid out for; it fills the viewport.
    void paint(const DrawList2D& list, glm::vec2 screen);
    int lastDrawCalls() const { return drawCalls_; }
    const GlProgram& program() const { return program_; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec2 local;
        glm::vec4 shape;
        glm::vec4 outline;
    };
    void append(const Quad2D& q);
    void flush(GLuint texture);
    GLuint textureOf(const Quad2D& q);

    TextureCache& textures_;
    const GlyphAtlas* atlas_;
    GlProgram program_;
    GlVertexArray vao_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace furrow
