/*
 * Keeps a sun depth map in two layers, so that still casters need not be redrawn for each frame.
 * Following the focus fixes the projection; when that reports a move, the still layer has to be
 * begun and drawn again. Beginning the shown layer then restores from the still one the texels
 * marked stale, and marks those the coming movers will cover.
 */
#include "engine/render/ShadowMap.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace furrow {

namespace {

// A depth texture that compares against a reference, and a framebuffer that draws into it.
GlFramebuffer depthTarget(const GlTexture& depth, int size) {
    glBindTexture(GL_TEXTURE_2D, depth.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup returns the result of comparing depths, 1 where the reference is no farther than
    // the stored depth; linear filtering blends those results, not the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    GlFramebuffer framebuffer(fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.get(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("the shadow map's framebuffer is incomplete");
    return framebuffer;
}

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {}

void ShadowMap::make() {
    if (made()) return;
    GlTexture depth(genTexture()), stillDepth(genTexture());
    framebuffer_ = depthTarget(depth, size_);
    stillFramebuffer_ = depthTarget(stillDepth, size_);
    // Stored last, so if either target throws, made() stays false and the next call starts over.
    depth_ = std::move(depth);
    stillDepth_ = std::move(stillDepth);
}

bool ShadowMap::follow(const glm::vec3& focus, const glm::vec3& toSun, float radius) {
    const glm::vec3 dir = glm::normalize(toSun);
    // The starting focus of 1e30 and radius of 0 make the first call fail this test. With a radius
    // of 50, the focus may drift just under 5 units.
    if (glm::distance(focus, focus_) < kSlack * radius && glm::distance(dir, toSun_) < 1e-4f && radius == radius_)
        return false;
    focus_ = focus;
    toSun_ = dir;
    radius_ = radius;
    // Near the vertical, the y axis is almost parallel to the view and would leave lookAt no
    // usable side vector.
    const glm::vec3 up = std::fabs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye stays at the origin, so the texel grid depends on the sun's direction and not on the
    // focus; the snapping below relies on that.
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), -dir, up);
    glm::vec3 centre = glm::vec3(view * glm::vec4(focus, 1.0f));
    // World size of one texel: radius 50 over 1000 texels gives 0.1, so a centre at 12.34 snaps to
    // 12.3.
    const float step = 2.0f * radius / static_cast<float>(size_);
    centre.x = std::floor(centre.x / step) * step;
    centre.y = std::floor(centre.y / step) * step;
    const float depth = radius + 80.0f;
    // The view looks down its negative z, so the focus lies at distance -centre.z, with the depth
    // range reaching equally far before and behind it.
    const glm::mat4 projection = glm::ortho(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius,
                                            -centre.z - depth, -centre.z + depth);
    viewProjection_ = projection * view;
    return true;
}

void ShadowMap::beginStill() {
    make();
    glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_.get());
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The whole shown map is now out of date, so the next copy takes all of it.
    stale_ = Area(0, 0, size_, size_);
}

void ShadowMap::beginFromStill(const std::vector<glm::vec4>& movers) {
    make();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.get());
    // A whole copy costs as much as shading a small window's pixels, at any size.
    const Area& a = stale_;
    if (a.z > a.x && a.w > a.y)
        glBlitFramebuffer(a.x, a.y, a.z, a.w, a.x, a.y, a.z, a.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Replaced only after the copy, which needs the area of the previous movers; this one serves
    // the next call.
    stale_ = areaOf(movers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, size_, size_);
}

ShadowMap::Area ShadowMap::areaOf(const std::vector<glm::vec4>& spheres) const {
    // The map's projection is orthographic: a sphere covers a square of its radius in the map's
    // units, one texel more each side for rasterising at the edges.
    const float texelsPerUnit = 0.5f * static_cast<float>(size_) / radius_;
    // Starts inside out, so an empty list yields from = size and to = 0, which the copy skips.
    glm::vec2 low(static_cast<float>(size_)), high(0.0f);
    for (const glm::vec4& s : spheres) {
        const glm::vec4 clip = viewProjection_ * glm::vec4(glm::vec3(s), 1.0f);
        const glm::vec2 texel = (0.5f * glm::vec2(clip) + 0.5f) * static_cast<float>(size_);
        // With radius 50 and 1000 texels, a unit is 10 texels, so a sphere of radius 2 reaches 21.
        const float reach = s.w * texelsPerUnit + 1.0f;
        low = glm::min(low, texel - reach);
        high = glm::max(high, texel + reach);
    }
    const float size = static_cast<float>(size_);
    // Rounds outwards, then clamps to the map; a sphere wholly off one side collapses to zero
    // width there.
    const glm::ivec2 from(glm::clamp(glm::floor(low), 0.0f, size)), to(glm::clamp(glm::ceil(high), 0.0f, size));
    return {from.x, from.y, to.x, to.y};
}

}  // namespace furrow
