#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace furrow {

// Builds flat-shaded meshes: every face gets its own vertices and normal, which gives the
// low-poly look. Points pass through the current transform; faces wind so that
// cross(b - a, c - a) points outwards, and take the current tint as their vertex colour.
class MeshBuilder {
public:
    void setTransform(const glm::mat4& m) { transform_ = m; }
    const glm::mat4& transform() const { return transform_; }
    void setTint(const glm::vec4& tint) { tint_ = tint; }
    void setTint(const glm::vec3& tint) { tint_ = glm::vec4(tint, 1.0f); }
    // Untextured shapes give every vertex the same texture coordinate, so that faces meeting at
    // a corner share its vertex.
    void setTextured(bool textured) { textured_ = textured; }

    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0},
                  glm::vec2 uc = {1, 1});
    // Two triangles (a, b, c) and (c, d, a).
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);

    std::shared_ptr<Mesh> finish();

private:
    glm::mat4 transform_{1.0f};
    glm::vec4 tint_{1.0f};
    bool textured_ = true;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace furrow
