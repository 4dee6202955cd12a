#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

// An RGBA8 picture drawn in code, rows from the top. `tiles` marks textures meant to repeat.
struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool tiles = false;
    // Whether any pixel is less than fully opaque (so a solid surface must cut it out); found
    // once when painted, as the renderer asks for every draw.
    bool seeThrough = false;

    glm::vec4 at(int x, int y) const;

    // Paints every pixel from `shade` (u, v in 0..1 from the top left; straight-alpha colour),
    // averaging `samples` x `samples` points a pixel so that edges come out smooth.
    static TextureImage paint(int width, int height, int samples, const std::function<glm::vec4(glm::vec2)>& shade);
    // The picture a PNG file's bytes hold, as RGBA8; none when they are not a PNG.
    static std::optional<TextureImage> decodePng(std::span<const std::uint8_t> png);
};

}  // namespace furrow
