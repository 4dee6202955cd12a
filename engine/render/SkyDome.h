#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/render/GlHandle.h"
#include "engine/render/GlProgram.h"

namespace furrow {

// The sky: a dome round the eye whose gradient (zenith, horizon, the ground's haze and the
// glow about the sun) is worked out at its vertices, and the sun's disc on a small quad.
// Drawn on the far plane after solid geometry, it costs only the pixels nothing covers.
class SkyDome {
public:
    struct Look {
        glm::vec3 top{0.2f}, horizon{0.8f}, ground{0.8f};
        glm::vec3 toSun{0, 1, 0};
        glm::vec3 sunColor{1.0f};
    };

    SkyDome();
    // Returns the draw calls made: the sun is left out when it is out of view.
    int draw(const glm::mat4& viewProjection, const Look& look);
    std::array<const GlProgram*, 2> programs() const { return {&dome_, &sun_}; }

private:
    GlProgram dome_;
    GlProgram sun_;
    GlVertexArray vao_;
    GlVertexArray emptyVao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
};

}  // namespace furrow
