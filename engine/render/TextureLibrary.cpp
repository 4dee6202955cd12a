#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/render/Material.h"
#include "engine/render/TextureImage.h"

namespace furrow {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265358979f;

float hash(int x, int y, int seed) {
    // Unsigned, so that the products wrap as a hash wants instead of overflowing.
    auto h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
             static_cast<std::uint32_t>(seed) * 982451653U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffU) / 65535.0f;
}

// Value noise that repeats every `period` cells, so the textures made from it tile.
float tiledNoise(vec2 uv, int period, int seed) {
    const vec2 p = uv * static_cast<float>(period);
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const vec2 f = p - vec2(x0, y0);
    const vec2 s = f * f * (3.0f - 2.0f * f);
    auto at = [&](int x, int y) { return hash(((x % period) + period) % period, ((y % period) + period) % period, seed); };
    const float a = glm::mix(at(x0, y0), at(x0 + 1, y0), s.x);
    const float b = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), s.x);
    return glm::mix(a, b, s.y);
}

float fbm(vec2 uv, int period, int seed) {
    return 0.5f * tiledNoise(uv, period, seed) + 0.3f * tiledNoise(uv, period * 2, seed + 1) +
           0.2f * tiledNoise(uv, period * 4, seed + 2);
}

// Signed distances in the icon square, p from -1 to 1 (y down).
float circle(vec2 p, float r) { return glm::length(p) - r; }
float roundBox(vec2 p, vec2 half, float r) {
    const vec2 q = glm::abs(p) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float segment(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
// Inside a triangle (either winding) where the largest edge distance is negative.
float triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    const float winding = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.0f : -1.0f;
    auto edge = [&](vec2 e0, vec2 e1) {
        const vec2 e = e1 - e0;
        return glm::dot(p - e0, winding * glm::normalize(vec2(e.y, -e.x)));
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}
bool in(float d) { return d <= 0.0f; }
vec2 centred(vec2 uv) { return uv * 2.0f - 1.0f; }

// Layers colours front to back: the first shape that covers the point wins.
struct Layers {
    vec4 colour{0.0f};
    bool done = false;
    Layers& add(bool covered, vec4 c) {
        if (!done && covered) {
            colour = c;
            done = true;
        }
        return *this;
    }
};

TextureImage white() {
    return TextureImage::paint(4, 4, 1, [](vec2) { return vec4(1.0f); });
}

TextureImage steeringWheel() {
    return TextureImage::paint(256, 256, 3, [](vec2 uv) {
        const vec2 p = centred(uv);
        const float r = glm::length(p);
        const float angle = std::atan2(p.x, -p.y);  // 0 at the top, clockwise
        const vec4 rubber(0.16f, 0.17f, 0.19f, 1.0f), rubberLit(0.3f, 0.31f, 0.34f, 1.0f);
        const vec4 spoke(0.62f, 0.64f, 0.68f, 1.0f), hub(0.9f, 0.36f, 0.16f, 1.0f), marker(1.0f, 0.8f, 0.15f, 1.0f);
        // Finger grips: the rim's outer edge dips a little between bumps.
        const float grip = 0.015f * std::cos(angle * 24.0f);
        const bool rim = r > 0.74f && r < 0.97f + grip;
        const float light = glm::clamp(0.5f - 0.6f * p.y - 0.3f * p.x, 0.0f, 1.0f);
        const bool spokes = in(segment(p, vec2(-0.8f, 0.08f), vec2(0.8f, 0.08f), 0.09f)) ||
                            in(segment(p, vec2(0.0f, 0.1f), vec2(0.0f, 0.8f), 0.1f));
        return Layers()
            .add(rim && std::fabs(angle) < 0.09f, marker)
            .add(rim, glm::mix(rubber, rubberLit, light * (r > 0.86f ? 1.0f : 0.55f)))
            .add(r < 0.17f, vec4(0.98f, 0.94f, 0.88f, 1.0f))
            .add(r < 0.27f, hub)
            .add(spokes, glm::mix(spoke, vec4(0.82f, 0.84f, 0.88f, 1.0f), light))
            .colour;
    });
}

TextureImage pedal(vec4 accent, float aspect) {
    const int w = aspect < 1.0f ? 128 : 192;
    return TextureImage::paint(w, 256, 2, [accent, aspect](vec2 uv) {
        vec2 p = centred(uv);
        p.x *= aspect;
        const vec2 half(aspect * 0.94f, 0.96f);
        const float plate = roundBox(p, half, 0.22f);
        const bool ridge = std::fmod(p.y + 2.0f, 0.24f) < 0.09f && in(roundBox(p, half - vec2(0.2f), 0.1f));
        const float shade = 0.6f - 0.25f * p.y;
        return Layers()
            .add(ridge, vec4(vec3(0.42f, 0.44f, 0.48f) * shade * 1.6f, 1.0f))
            .add(in(plate + 0.12f), vec4(vec3(0.2f, 0.21f, 0.24f) * (0.8f + 0.3f * shade), 1.0f))
            .add(in(plate), accent)
            .colour;
    });
}

TextureImage skidMark() {
    TextureImage image = TextureImage::paint(64, 64, 2, [](vec2 uv) {
        // u runs across the strip, v along it: chevron lugs, edges fading out.
        const float across = std::fabs(uv.x - 0.5f) * 2.0f;
        const float lug = std::fmod(uv.y + across * 0.35f + 1.0f, 0.5f) < 0.22f ? 1.0f : 0.0f;
        const float edge = glm::smoothstep(1.0f, 0.78f, across);
        const float grain = 0.85f + 0.3f * tiledNoise(uv, 8, 5);
        const vec3 soil = glm::mix(vec3(0.36f, 0.25f, 0.16f), vec3(0.22f, 0.15f, 0.1f), lug) * grain;
        return vec4(soil, edge * (0.55f + 0.35f * lug));
    });
    image.tiles = true;
    return image;
}

TextureImage ground(vec3 dark, vec3 light, int period, int seed, float rows) {
    TextureImage image = TextureImage::paint(128, 128, 1, [=](vec2 uv) {
        float t = fbm(uv, period, seed);
        if (rows > 0.0f) t = 0.55f * t + 0.45f * (0.5f + 0.5f * std::sin(uv.y * rows * 2.0f * kPi));
        return vec4(glm::mix(dark, light, t), 1.0f);
    });
    image.tiles = true;
    return image;
}

TextureImage planks() {
    TextureImage image = TextureImage::paint(128, 128, 1, [](vec2 uv) {
        const float board = std::floor(uv.x * 8.0f);
        const float seam = std::fmod(uv.x * 8.0f, 1.0f) < 0.07f ? 0.6f : 1.0f;
        const float grain = 0.85f + 0.15f * tiledNoise(vec2(uv.x * 0.25f, uv.y * 4.0f), 8, static_cast<int>(board) + 3);
        return vec4(vec3(seam * grain * (0.92f + 0.08f * hash(static_cast<int>(board), 0, 7))), 1.0f);
    });
    image.tiles = true;
    return image;
}

// Icons are white shapes on transparency, tinted by whatever draws them.
TextureImage icon(std::function<bool(vec2)> shape) {
    return TextureImage::paint(64, 64, 4, [shape = std::move(shape)](vec2 uv) {
        return shape(centred(uv)) ? vec4(1.0f) : vec4(1.0f, 1.0f, 1.0f, 0.0f);
    });
}

bool pause(vec2 p) { return in(roundBox(p - vec2(-0.3f, 0), vec2(0.16f, 0.62f), 0.08f)) || in(roundBox(p - vec2(0.3f, 0), vec2(0.16f, 0.62f), 0.08f)); }
bool play(vec2 p) { return in(triangle(p, vec2(-0.45f, -0.62f), vec2(0.62f, 0.0f), vec2(-0.45f, 0.62f)) - 0.04f); }
bool restart(vec2 p) {
    const float r = glm::length(p);
    const float a = std::atan2(p.y, p.x);
    const bool arc = r > 0.42f && r < 0.64f && a > -kPi * 0.62f;
    return arc || in(triangle(p, vec2(0.18f, -0.92f), vec2(0.18f, -0.18f), vec2(-0.28f, -0.55f)));
}
bool home(vec2 p) {
    const bool roof = in(triangle(p, vec2(-0.8f, -0.05f), vec2(0.0f, -0.78f), vec2(0.8f, -0.05f)));
    const bool walls = in(roundBox(p - vec2(0, 0.32f), vec2(0.52f, 0.38f), 0.04f));
    const bool door = in(roundBox(p - vec2(0, 0.45f), vec2(0.14f, 0.26f), 0.04f));
    return roof || (walls && !door);
}
bool fuel(vec2 p) {
    const bool can = in(roundBox(p - vec2(-0.12f, 0.08f), vec2(0.46f, 0.62f), 0.12f));
    const bool window = in(roundBox(p - vec2(-0.12f, -0.2f), vec2(0.26f, 0.18f), 0.05f));
    const bool hose = in(segment(p, vec2(0.34f, -0.3f), vec2(0.62f, -0.1f), 0.07f)) ||
                      in(segment(p, vec2(0.62f, -0.1f), vec2(0.62f, 0.45f), 0.07f));
    return (can && !window) || hose;
}
bool coin(vec2 p) {
    const float r = glm::length(p);
    return r < 0.8f && !(r > 0.58f && r < 0.66f);
}
bool camera(vec2 p) {
    const bool body = in(roundBox(p - vec2(0, 0.1f), vec2(0.78f, 0.5f), 0.12f));
    const bool bump = in(roundBox(p - vec2(-0.2f, -0.45f), vec2(0.26f, 0.12f), 0.05f));
    const float lens = circle(p - vec2(0, 0.12f), 0.3f);
    return ((body || bump) && !(lens < 0.0f && lens > -0.12f));
}
bool gear(vec2 p) {
    const float r = glm::length(p);
    const float a = std::atan2(p.y, p.x);
    const float teeth = std::cos(a * 8.0f) > 0.2f ? 0.82f : 0.64f;
    return r < teeth && r > 0.26f;
}

const std::map<std::string, std::function<TextureImage()>>& painters() {
    static const std::map<std::string, std::function<TextureImage()>> all = {
        {"white", white},
        {"steering_wheel", steeringWheel},
        {"pedal_accelerator", [] { return pedal(vec4(0.3f, 0.78f, 0.32f, 1.0f), 0.62f); }},
        {"pedal_brake", [] { return pedal(vec4(0.9f, 0.28f, 0.22f, 1.0f), 0.9f); }},
        {"skid_mark", skidMark},
        {"grass", [] { return ground(vec3(0.8f, 0.86f, 0.78f), vec3(1.0f), 8, 1, 0.0f); }},
        {"soil", [] { return ground(vec3(0.72f, 0.68f, 0.66f), vec3(1.0f), 8, 2, 6.0f); }},
        {"gravel", [] { return ground(vec3(0.78f), vec3(1.0f), 16, 3, 0.0f); }},
        {"planks", planks},
        {"icon_pause", [] { return icon(pause); }},
        {"icon_play", [] { return icon(play); }},
        {"icon_restart", [] { return icon(restart); }},
        {"icon_home", [] { return icon(home); }},
        {"icon_fuel", [] { return icon(fuel); }},
        {"icon_coin", [] { return icon(coin); }},
        {"icon_camera", [] { return icon(camera); }},
        {"icon_gear", [] { return icon(gear); }},
    };
    return all;
}

}  // namespace

const std::vector<std::string>& TextureLibrary::names() {
    static const std::vector<std::string> all = [] {
        // The first five keep their places: scenes and code have named them from the start.
        std::vector<std::string> list = {"white", "steering_wheel", "pedal_accelerator", "pedal_brake", "skid_mark"};
        for (const auto& [name, paint] : painters())
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        return list;
    }();
    return all;
}

bool TextureLibrary::has(const std::string& name) { return indexOf(name) >= 0; }

int TextureLibrary::indexOf(const std::string& name) {
    const auto& all = names();
    const auto it = std::find(all.begin(), all.end(), name);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

const TextureImage& TextureLibrary::image(const std::string& name) {
    static std::map<std::string, TextureImage> painted;
    if (auto it = painted.find(name); it != painted.end()) return it->second;
    const auto paint = painters().find(name);
    if (paint == painters().end()) throw std::out_of_range("unknown texture \"" + name + "\"");
    return painted[name] = paint->second();
}

}  // namespace furrow
