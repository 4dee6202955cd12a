#pragma once
#include <glm/glm.hpp>

#include "engine/render/GlHandle.h"

namespace furrow {

// A picture to draw into instead of the window: a colour texture, which stores what is written
// as it is (the shaders write sRGB), and a depth buffer.
class OffscreenTarget {
public:
    // Gives the picture this size, keeping it when it already has it; false when the driver
    // cannot make it.
    bool resize(glm::ivec2 size);
    // Draws into it from now on, over the whole picture.
    void bind() const;
    glm::ivec2 size() const { return size_; }
    GLuint texture() const { return colour_.get(); }

private:
    glm::ivec2 size_{0};
    bool complete_ = false;
    GlFramebuffer framebuffer_;
    GlTexture colour_;
    GlRenderbuffer depth_;
};

}  // namespace furrow
