#include "engine/render/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/render/SceneShaders.h"

namespace furrow {

namespace {

// Rings from the zenith to the nadir, closer together near the horizon, where the gradient
// turns fastest; segments round the vertical.
constexpr int kSegments = 32;
constexpr float kRingHeights[] = {1.0f, 0.8f,   0.55f,  0.35f,  0.2f,  0.1f, 0.04f,
                                  0.0f, -0.03f, -0.08f, -0.15f, -0.3f, -1.0f};
constexpr int kRings = sizeof(kRingHeights) / sizeof(kRingHeights[0]);
// Half the sun quad's width, in units of the direction (about 4 degrees).
constexpr float kSunSize = 0.07f;

// Whether any of the sun quad's corners, placed as its vertex shader places them, can be on
// screen: a quad whose corners all lie beyond one side of the view (or behind the eye) is not.
bool sunInView(const glm::mat4& viewProjection, const glm::vec3& toSun) {
    const glm::vec3 side = glm::normalize(
        glm::cross(toSun, std::fabs(toSun.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
    const glm::vec3 up = glm::cross(side, toSun);
    int beyond[5] = {0, 0, 0, 0, 0};
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        const glm::vec4 p = viewProjection * glm::vec4(toSun + (side * corner.x + up * corner.y) * kSunSize, 0.0f);
        beyond[0] += p.x < -p.w;
        beyond[1] += p.x > p.w;
        beyond[2] += p.y < -p.w;
        beyond[3] += p.y > p.w;
        beyond[4] += p.w < 0.0f;
    }
    return std::none_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 4; });
}

// Both programs work out the sky's light from the look.
void use(GlProgram& program, const glm::mat4& viewProjection, const SkyDome::Look& look) {
    program.use();
    program.set("uViewProjection", viewProjection);
    program.set("uTop", look.top);
    program.set("uHorizon", look.horizon);
    program.set("uGround", look.ground);
    program.set("uSunDirection", look.toSun);
    program.set("uSunColor", look.sunColor);
}

}  // namespace

SkyDome::SkyDome()
    : dome_("sky", shaders::skyVertex, shaders::skyFragment),
      sun_("sun", shaders::sunVertex, shaders::sunFragment),
      vao_(genVertexArray()),
      emptyVao_(genVertexArray()),
      vertices_(genBuffer()),
      indices_(genBuffer()) {
    std::vector<glm::vec3> directions;
    for (const float y : kRingHeights) {
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / kSegments;
            directions.emplace_back(r * std::cos(a), y, r * std::sin(a));
        }
    }
    std::vector<std::uint16_t> indices;
    for (int ring = 0; ring + 1 < kRings; ++ring)
        for (int s = 0; s < kSegments; ++s) {
            const auto a = static_cast<std::uint16_t>(ring * (kSegments + 1) + s),
                       b = static_cast<std::uint16_t>(a + kSegments + 1);
            indices.insert(indices.end(), {a, b, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 1),
                                           b, static_cast<std::uint16_t>(b + 1)});
        }
    indexCount_ = static_cast<GLsizei>(indices.size());
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(glm::vec3)), directions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

int SkyDome::draw(const glm::mat4& viewProjection, const Look& look) {
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    use(dome_, viewProjection, look);
    glBindVertexArray(vao_.get());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    if (!sunInView(viewProjection, look.toSun)) {
        glDepthMask(GL_TRUE);
        return 1;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    use(sun_, viewProjection, look);
    sun_.set("uSize", kSunSize);
    glBindVertexArray(emptyVao_.get());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return 2;
}

}  // namespace furrow
