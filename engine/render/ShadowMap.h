#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlHandle.h"

namespace furrow {

// The sun's depth map over a square of ground around what the camera looks at. The square
// stays put until what it is centred on has drifted a good way (or the sun has moved), and is
// then moved in whole texels, so shadows do not shimmer as the camera moves. A second map holds
// the casters that stand still; the shown map is a copy of it with what moves drawn on top, and
// only the texels the moving casters were last drawn over are copied back.
class ShadowMap {
public:
    // Its textures are made when it is first drawn (a frame drawn before that has no shadows);
    // they start cleared, lit everywhere.
    explicit ShadowMap(int size);
    ShadowMap(ShadowMap&&) = default;
    // Share of the radius the focus may drift before the square follows it.
    static constexpr float kSlack = 0.1f;

    // Covers a circle of `radius` about `focus`, lit from `toSun`; true when the square moved,
    // so the map must be drawn again.
    bool follow(const glm::vec3& focus, const glm::vec3& toSun, float radius);
    const glm::mat4& viewProjection() const { return viewProjection_; }
    // The still casters' map, cleared, as the target.
    void beginStill();
    // The shown map, as the still one with nothing moving on it, as the target for the moving
    // casters, which lie within `movers` (bounding spheres: centre, radius).
    void beginFromStill(const std::vector<glm::vec4>& movers);
    // Whether the map has been drawn into; until then texture() is 0.
    bool made() const { return static_cast<bool>(depth_); }
    GLuint texture() const { return depth_.get(); }
    float texel() const { return 1.0f / static_cast<float>(size_); }

private:
    // Texels from (x, y) to (z, w), both ends excluded at the top; empty when z <= x.
    using Area = glm::ivec4;
    void make();
    Area areaOf(const std::vector<glm::vec4>& spheres) const;

    int size_;
    GlTexture depth_, stillDepth_;
    GlFramebuffer framebuffer_, stillFramebuffer_;
    glm::mat4 viewProjection_{1.0f};
    glm::vec3 focus_{1e30f};
    glm::vec3 toSun_{0.0f};
    float radius_ = 0.0f;
    // What of the shown map differs from the still one.
    Area stale_{0};
};

}  // namespace furrow
