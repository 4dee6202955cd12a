/*
 * Works out the corners of unit shapes and hands them to a MeshBuilder face by face. Corners are
 * listed so that each face points outwards, an order that edits have to keep. Round shapes come
 * from lumpy, with sphere as its smooth case. Bumps and face tints are drawn from noise, so a
 * shape depends on its arguments alone.
 */
#include "engine/render/MeshShapes.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

namespace furrow::shapes {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

float noise(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    // A float holds 24-bit integers exactly, so the largest result is 0xffffff / 0x1000000, just
    // below 1. Seed 0 gives exactly 0.
    return static_cast<float>(seed & 0xffffffU) / static_cast<float>(0x1000000);
}

glm::mat4 place(glm::vec3 at, glm::vec3 size, float yawDegrees) {
    // Applied to a point from the last factor to the first: scaled, then turned, then moved. The
    // size is therefore measured along the shape's own axes.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

glm::vec3 onDisc(float x, float r, float angle) { return {x, r * std::cos(angle), r * std::sin(angle)}; }

void lumpy(MeshBuilder& b, int rings, int segments, float roughness, glm::vec3 dark, glm::vec3 light,
           std::uint32_t seed) {
    auto at = [&](int r, int s) {
        // The column after the last is column 0 again, with the same bump, so the seam closes.
        const int wrapped = s % segments;
        const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
        const float phi = 2.0f * kPi * static_cast<float>(wrapped) / static_cast<float>(segments);
        const bool pole = r == 0 || r == rings;
        // All segments meet in one point at a pole, and a bump for each would tear it apart.
        // Elsewhere a roughness of 0.4 gives bumps from 0.8 up to 1.2, so radii from 0.4 to 0.6.
        const float bump = pole
                               ? 1.0f
                               : 1.0f + roughness * (noise(seed + static_cast<std::uint32_t>(r * 97 + wrapped)) - 0.5f);
        return 0.5f * bump *
               glm::vec3(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
    };
    std::uint32_t face = seed * 131U;
    auto tint = [&] { b.setTint(glm::mix(dark, light, noise(++face))); };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 p = at(r, s), q = at(r + 1, s), d = at(r + 1, s + 1), e = at(r, s + 1);
            // In the first ring p and e are both the pole, and in the last q and d are, so one
            // triangle of the cell would have no area. With 6 rings and 10 segments this leaves
            // 100 triangles.
            if (r > 0) {
                tint();
                b.triangle(p, q, e);
            }
            if (r < rings - 1) {
                tint();
                b.triangle(e, q, d);
            }
        }
    }
    // The caller's tint is not brought back: faces added after this are white until another is
    // set.
    b.setTint(glm::vec3(1.0f));
}

void box(MeshBuilder& b) {
    const float h = 0.5f;
    const glm::vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                            {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    b.quad(p[1], p[0], p[3], p[2]);  // back (-z)
    b.quad(p[4], p[5], p[6], p[7]);  // front (+z)
    b.quad(p[0], p[4], p[7], p[3]);  // left (-x)
    b.quad(p[5], p[1], p[2], p[6]);  // right (+x)
    b.quad(p[3], p[7], p[6], p[2]);  // top (+y)
    b.quad(p[0], p[1], p[5], p[4]);  // bottom (-y)
}

void prism(MeshBuilder& b, int sides, float bottom, float top) {
    auto ring = [&](int i, float r, float y) {
        // The angle grows from +z towards +x, which makes the sides below wind outwards. With 12
        // sides each step is 30 degrees.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        return glm::vec3(r * std::sin(a), y, r * std::cos(a));
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 b0 = ring(i, bottom, -0.5f), b1 = ring(i + 1, bottom, -0.5f);
        const glm::vec3 t0 = ring(i, top, 0.5f), t1 = ring(i + 1, top, 0.5f);
        // At radius 0 the points t0 and t1 coincide, so a cone has no top cap and each side is a
        // single triangle to the tip.
        if (top > 0.0f) {
            b.quad(b0, b1, t1, t0);
            b.triangle(glm::vec3(0, 0.5f, 0), t0, t1);
        } else {
            b.triangle(b0, b1, glm::vec3(0, 0.5f, 0));
        }
        // b1 comes before b0 so that the cap faces down.
        b.triangle(glm::vec3(0, -0.5f, 0), b1, b0);
    }
}

void sphere(MeshBuilder& b, int rings, int segments) { lumpy(b, rings, segments, 0.0f, glm::vec3(1), glm::vec3(1), 0); }

void wedge(MeshBuilder& b) {
    const float h = 0.5f;
    const glm::vec3 bl{-h, -h, -h}, br{h, -h, -h}, fl{-h, -h, h}, fr{h, -h, h}, tl{-h, h, -h}, tr{h, h, -h};
    b.quad(br, bl, tl, tr);  // back
    b.quad(tl, fl, fr, tr);  // slope
    b.quad(bl, br, fr, fl);  // bottom
    b.triangle(bl, fl, tl);  // left
    b.triangle(br, tr, fr);  // right
}

}  // namespace furrow::shapes
