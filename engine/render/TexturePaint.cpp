/*
 * Noise is made by hashing the corners of a grid cell and blending between them, and fbm sums it
 * at three scales. The shape functions return distances for the caller to test or combine. Nothing
 * here keeps state, so the same arguments give the same result.
 */
#include "engine/render/TexturePaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace furrow::paint {

using glm::vec2;

float hash(int x, int y, int seed) {
    // Unsigned, so that the products wrap as a hash wants instead of overflowing.
    auto h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
             static_cast<std::uint32_t>(seed) * 982451653U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffU) / 65535.0f;
}

namespace {

// `i` wrapped into [0, period): most cells already lie there, and are spared the divisions.
int wrapped(int i, int period) { return i >= 0 && i < period ? i : ((i % period) + period) % period; }

}  // namespace

float tiledNoise(vec2 uv, int period, int seed) {
    const vec2 p = uv * static_cast<float>(period);
    // floor rather than a plain cast, so that negative coordinates work: -0.25 lies in cell -1 at
    // fraction 0.75.
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const vec2 f = p - vec2(x0, y0);
    // Eases the fraction so that the slope is zero at the cell borders and no creases show: 0.25
    // becomes 0.15625.
    const vec2 s = f * f * (3.0f - 2.0f * f);
    // The cell's corners wrapped into the period.
    const int xa = wrapped(x0, period), ya = wrapped(y0, period);
    // The last cell's far corner is the first cell's near one: with period 4, xa = 3 gives xb = 0.
    const int xb = xa + 1 == period ? 0 : xa + 1, yb = ya + 1 == period ? 0 : ya + 1;
    const float a = glm::mix(hash(xa, ya, seed), hash(xb, ya, seed), s.x);
    const float b = glm::mix(hash(xa, yb, seed), hash(xb, yb, seed), s.x);
    return glm::mix(a, b, s.y);
}

float fbm(vec2 uv, int period, int seed) {
    // The weights add up to 1, which keeps the sum within 0 to 1. Whole multiples of the period
    // let all three octaves repeat together.
    return 0.5f * tiledNoise(uv, period, seed) + 0.3f * tiledNoise(uv, period * 2, seed + 1) +
           0.2f * tiledNoise(uv, period * 4, seed + 2);
}

float circle(vec2 p, float r) { return glm::length(p) - r; }

float roundBox(vec2 p, vec2 half, float r) {
    // Measured from a box shrunk by r, which the final - r grows back with round corners.
    const vec2 q = glm::abs(p) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float segment(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    // Clamping to the ends makes the round caps. a and b must differ, or this divides by zero.
    const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

float triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    // The sign turns the edge normals outward whichever way the corners run.
    const float winding = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.0f : -1.0f;
    auto edge = [&](vec2 e0, vec2 e1) {
        const vec2 e = e1 - e0;
        return glm::dot(p - e0, winding * glm::normalize(vec2(e.y, -e.x)));
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}

}  // namespace furrow::paint
