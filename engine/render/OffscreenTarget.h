#pragma once
#include <glm/glm.hpp>

#include "engine/render/GlHandle.h"

namespace furrow {

// A picture to draw into instead of the window: a colour texture and a depth buffer. The
// scene's picture holds sRGB (the framebuffer encodes linear light as it writes); a plain one
// takes what is written as it is.
class OffscreenTarget {
public:
    enum class Colour { Srgb, Plain };

    explicit OffscreenTarget(Colour colour);
    // Gives the picture this size, keeping it when it already has it; false when the driver
    // cannot make it.
    bool resize(glm::ivec2 size);
    // Draws into it from now on, over the whole picture.
    void bind() const;
    glm::ivec2 size() const { return size_; }
    GLuint texture() const { return colour_.get(); }

private:
    Colour format_;
    glm::ivec2 size_{0};
    bool complete_ = false;
    GlFramebuffer framebuffer_;
    GlTexture colour_;
    GlRenderbuffer depth_;
};

}  // namespace furrow
