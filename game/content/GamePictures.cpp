/*
 * Paints each picture as a function from a point in the image to a colour, and registers those
 * functions under names rather than finished images. Most shapes come as signed distances that
 * `in` turns into yes or no, so adding to a distance shrinks a shape and subtracting grows it.
 * Coloured pictures stack their shapes in `Layers`, front first: an earlier entry hides the later
 * ones. The centred pictures have y pointing down, so negative y is the top. Pictures meant to
 * repeat are built from whole periods and then marked as tiling.
 */
#include "game/content/GamePictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/TextureImage.h"
#include "engine/render/TexturePaint.h"

namespace furrow {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
using paint::centred;
using paint::circle;
using paint::fbm;
using paint::hash;
using paint::in;
using paint::Layers;
using paint::roundBox;
using paint::segment;
using paint::tiledNoise;
using paint::triangle;

constexpr float kPi = 3.14159265358979f;

TextureImage steeringWheel() {
    return TextureImage::paint(256, 256, 3, [](vec2 uv) {
        const vec2 p = centred(uv);
        const float r = glm::length(p);
        const float angle = std::atan2(p.x, -p.y);  // 0 at the top, clockwise
        const vec4 rubber(0.16f, 0.17f, 0.19f, 1.0f), rubberLit(0.3f, 0.31f, 0.34f, 1.0f);
        const vec4 spoke(0.62f, 0.64f, 0.68f, 1.0f), hub(0.9f, 0.36f, 0.16f, 1.0f), marker(1.0f, 0.8f, 0.15f, 1.0f);
        // Finger grips: the rim's outer edge dips a little between bumps.
        const float grip = 0.015f * std::cos(angle * 24.0f);
        // The cosine makes 24 bumps, moving the outer edge between 0.955 and 0.985. A whole number
        // of bumps is needed for the rim to join where the angle jumps from pi to -pi.
        const bool rim = r > 0.74f && r < 0.97f + grip;
        const float light = glm::clamp(0.5f - 0.6f * p.y - 0.3f * p.x, 0.0f, 1.0f);
        const bool spokes = in(segment(p, vec2(-0.8f, 0.08f), vec2(0.8f, 0.08f), 0.09f)) ||
                            in(segment(p, vec2(0.0f, 0.1f), vec2(0.0f, 0.8f), 0.1f));
        // The spokes reach out to 0.8, past the rim's inner edge at 0.74, and in under the hub.
        // Coming last, they are hidden there and leave no gap at either end.
        return Layers()
            .add(rim && std::fabs(angle) < 0.09f, marker)
            .add(rim, glm::mix(rubber, rubberLit, light * (r > 0.86f ? 1.0f : 0.55f)))
            .add(r < 0.17f, vec4(0.98f, 0.94f, 0.88f, 1.0f))
            .add(r < 0.27f, hub)
            .add(spokes, glm::mix(spoke, vec4(0.82f, 0.84f, 0.88f, 1.0f), light))
            .colour;
    });
}

// `aspect` is the width over the height the pedal is laid out for. Scaling x by it keeps corners
// and borders even when the picture is drawn at that shape, whatever its pixel size. It must stay
// above about 0.22, or the ridges' inset of 0.2 leaves them no width.
TextureImage pedal(vec4 accent, float aspect) {
    const int w = aspect < 1.0f ? 128 : 192;
    return TextureImage::paint(w, 256, 2, [accent, aspect](vec2 uv) {
        vec2 p = centred(uv);
        p.x *= aspect;
        const vec2 half(aspect * 0.94f, 0.96f);
        const float plate = roundBox(p, half, 0.22f);
        // Adding 2 keeps the dividend positive, since `fmod` takes its sign and p.y starts at -1.
        // Each 0.24 of height then holds one ridge 0.09 tall.
        const bool ridge = std::fmod(p.y + 2.0f, 0.24f) < 0.09f && in(roundBox(p, half - vec2(0.2f), 0.1f));
        const float shade = 0.6f - 0.25f * p.y;
        // The dark face is the plate shrunk by 0.12, so the accent shows only as a border of that
        // width.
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
        // Measuring `across` from the middle slants both halves alike, which makes the chevron.
        // The period of 0.5 fits twice into v, so the lugs meet when the strip repeats.
        const float lug = std::fmod(uv.y + across * 0.35f + 1.0f, 0.5f) < 0.22f ? 1.0f : 0.0f;
        // With the higher edge given first the step falls: 1 up to 0.78, one half at 0.89 and 0 at
        // the strip's side.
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
        // `rows` must be a whole number for the wave to meet itself at the tile's edge. A crest
        // adds 0.45 to the noise's share and a trough adds nothing; 0 rows leaves plain noise.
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
        // The board's number seeds the noise, so the grain breaks at each seam. That also covers
        // the tile's edge in u, where a quarter of the noise's width would not wrap by itself.
        const float grain = 0.85f + 0.15f * tiledNoise(vec2(uv.x * 0.25f, uv.y * 4.0f), 8, static_cast<int>(board) + 3);
        return vec4(vec3(seam * grain * (0.92f + 0.08f * hash(static_cast<int>(board), 0, 7))), 1.0f);
    });
    image.tiles = true;
    return image;
}

// Block capitals as round-ended strokes through points of a cell 0.6 wide and 1 tall (y down):
// the letters the game's signs use.
using Strokes = std::vector<std::vector<vec2>>;
const std::map<char, Strokes>& capitals() {
    // Built once, because `lettering` looks letters up for every point it tests. A new sign's
    // letters must be added here first: `at` throws for one that is missing.
    static const std::map<char, Strokes> letters = {
        {'A', {{{0, 1}, {0.3f, 0}, {0.6f, 1}}, {{0.13f, 0.64f}, {0.47f, 0.64f}}}},
        {'E', {{{0.58f, 0}, {0, 0}, {0, 1}, {0.58f, 1}}, {{0, 0.5f}, {0.46f, 0.5f}}}},
        {'K', {{{0, 0}, {0, 1}}, {{0.58f, 0}, {0, 0.6f}}, {{0.2f, 0.42f}, {0.6f, 1}}}},
        {'M', {{{0, 1}, {0, 0}, {0.3f, 0.6f}, {0.6f, 0}, {0.6f, 1}}}},
        {'R',
         {{{0, 1}, {0, 0}, {0.4f, 0}, {0.56f, 0.13f}, {0.56f, 0.35f}, {0.4f, 0.48f}, {0, 0.48f}},
          {{0.3f, 0.48f}, {0.6f, 1}}}},
        {'T', {{{0, 0}, {0.6f, 0}}, {{0.3f, 0}, {0.3f, 1}}}},
    };
    return letters;
}

// Whether `p` falls on `word`, set in capitals `height` tall and centred on `centre`.
bool lettering(vec2 p, std::string_view word, vec2 centre, float height) {
    constexpr float kWidth = 0.6f, kAdvance = 0.85f, kStroke = 0.09f;
    // The last letter has no gap after it. For six letters that is 0.85 * 6 - 0.25 = 4.85 heights,
    // or 349 pixels at a height of 72.
    const float width = (kAdvance * static_cast<float>(word.size()) - (kAdvance - kWidth)) * height;
    const vec2 cell = (p - centre + vec2(width, height) * 0.5f) / height;
    if (cell.x < -kStroke || cell.y < -kStroke || cell.x > width / height + kStroke || cell.y > 1.0f + kStroke)
        return false;
    // Letters change over in the middle of the gap, so the second starts at 0.725. Half a gap,
    // 0.125, is wider than the stroke's overhang of 0.09, so testing one letter is enough. The
    // clamp keeps a negative value out of the unsigned cast.
    const auto letter = static_cast<size_t>(
        std::max(0.0f, std::floor((cell.x + (kAdvance - kWidth) * 0.5f) / kAdvance)));
    if (letter >= word.size()) return false;
    const vec2 local = cell - vec2(kAdvance * static_cast<float>(letter), 0.0f);
    for (const std::vector<vec2>& stroke : capitals().at(word[letter]))
        for (size_t i = 1; i < stroke.size(); ++i)
            if (in(segment(local, stroke[i - 1], stroke[i], kStroke))) return true;
    return false;
}

// The market's signboard: its name in cream capitals in a cream frame on the board's green.
TextureImage marketSign() {
    constexpr vec2 kSize(384, 144);
    return TextureImage::paint(static_cast<int>(kSize.x), static_cast<int>(kSize.y), 2, [kSize](vec2 uv) {
        const vec2 p = uv * kSize;
        const vec4 green(0.17f, 0.53f, 0.26f, 1.0f), cream(0.99f, 0.95f, 0.84f, 1.0f);
        // Worked in pixels, so neither frame nor letters stretch on the oblong board. The frame
        // starts 8 pixels in and is a band 7 wide.
        const float frame = roundBox(p - kSize * 0.5f, kSize * 0.5f - 8.0f, 12.0f);
        return Layers()
            .add(lettering(p, "MARKET", kSize * 0.5f, 72.0f), cream)
            .add(in(frame) && !in(frame + 7.0f), cream)
            .add(true, green)
            .colour;
    });
}

// Icons are white shapes on transparency, tinted by whatever draws them.
TextureImage icon(std::function<bool(vec2)> shape) {
    return TextureImage::paint(64, 64, 4, [shape = std::move(shape)](vec2 uv) {
        // Clear points stay white too, so smoothing along an outline fades the alpha without
        // darkening the colour.
        return shape(centred(uv)) ? vec4(1.0f) : vec4(1.0f, 1.0f, 1.0f, 0.0f);
    });
}

bool pause(vec2 p) {
    return in(roundBox(p - vec2(-0.3f, 0), vec2(0.16f, 0.62f), 0.08f)) ||
           in(roundBox(p - vec2(0.3f, 0), vec2(0.16f, 0.62f), 0.08f));
}
bool play(vec2 p) { return in(triangle(p, vec2(-0.45f, -0.62f), vec2(0.62f, 0.0f), vec2(-0.45f, 0.62f)) - 0.04f); }
bool restart(vec2 p) {
    const float r = glm::length(p);
    const float a = std::atan2(p.y, p.x);
    // The arc leaves a gap of about 68 degrees at the upper left; the arrowhead covers its upper
    // end and points into the gap.
    const bool arc = r > 0.42f && r < 0.64f && a > -kPi * 0.62f;
    return arc || in(triangle(p, vec2(0.18f, -0.92f), vec2(0.18f, -0.18f), vec2(-0.28f, -0.55f)));
}
bool home(vec2 p) {
    const bool roof = in(triangle(p, vec2(-0.8f, -0.05f), vec2(0.0f, -0.78f), vec2(0.8f, -0.05f)));
    const bool walls = in(roundBox(p - vec2(0, 0.32f), vec2(0.52f, 0.38f), 0.04f));
    // The door reaches 0.71, just below the walls' foot at 0.70, so no sliver of wall closes the
    // opening.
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
    // Only a ring from radius 0.18 to 0.3 is cut out; the lens's middle stays solid.
    return ((body || bump) && !(lens < 0.0f && lens > -0.12f));
}
bool gear(vec2 p) {
    const float r = glm::length(p);
    const float a = std::atan2(p.y, p.x);
    // Eight whole teeth close the circle without a seam. The threshold of 0.2 makes each tooth a
    // little narrower than the space beside it.
    const float teeth = std::cos(a * 8.0f) > 0.2f ? 0.82f : 0.64f;
    return r < teeth && r > 0.26f;
}

}  // namespace

// Painters that need arguments are wrapped in lambdas that fix them, so one function serves
// several names.
void registerGamePictures() {
    TextureLibrary::add("steering_wheel", steeringWheel);
    TextureLibrary::add("pedal_accelerator", [] { return pedal(vec4(0.3f, 0.78f, 0.32f, 1.0f), 0.62f); });
    TextureLibrary::add("pedal_brake", [] { return pedal(vec4(0.9f, 0.28f, 0.22f, 1.0f), 0.9f); });
    TextureLibrary::add("skid_mark", skidMark);
    TextureLibrary::add("grass", [] { return ground(vec3(0.8f, 0.86f, 0.78f), vec3(1.0f), 8, 1, 0.0f); });
    TextureLibrary::add("gravel", [] { return ground(vec3(0.78f), vec3(1.0f), 16, 3, 0.0f); });
    TextureLibrary::add("icon_camera", [] { return icon(camera); });
    TextureLibrary::add("icon_coin", [] { return icon(coin); });
    TextureLibrary::add("icon_fuel", [] { return icon(fuel); });
    TextureLibrary::add("icon_gear", [] { return icon(gear); });
    TextureLibrary::add("icon_home", [] { return icon(home); });
    TextureLibrary::add("icon_pause", [] { return icon(pause); });
    TextureLibrary::add("icon_play", [] { return icon(play); });
    TextureLibrary::add("icon_restart", [] { return icon(restart); });
    TextureLibrary::add("planks", planks);
    TextureLibrary::add("sign_market", marketSign);
    TextureLibrary::add("soil", [] { return ground(vec3(0.72f, 0.68f, 0.66f), vec3(1.0f), 8, 2, 6.0f); });
}

}  // namespace furrow
