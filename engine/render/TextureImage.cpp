/*
 * Makes RGBA8 pictures, either by sampling a shading function or by decoding PNG bytes. Both ways
 * leave tightly packed rows with straight alpha and set the see-through flag from the finished
 * bytes. Code that changes the pixels later must update that flag itself.
 */
#include "engine/render/TextureImage.h"

#include <algorithm>
#include <cmath>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace furrow {

// Coordinates are not checked and must lie inside the picture. At width 4, pixel (1, 2) starts at
// byte 4 * (2 * 4 + 1) = 36.
glm::vec4 TextureImage::at(int x, int y) const {
    const size_t i = 4 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
    return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

TextureImage TextureImage::paint(int width, int height, int samples, const std::function<glm::vec4(glm::vec2)>& shade) {
    TextureImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(4 * static_cast<size_t>(width) * static_cast<size_t>(height));
    // Must be at least 1, as it divides the sample offsets and, squared, the sum.
    const float n = static_cast<float>(samples);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Premultiply while averaging so that transparent samples do not darken edges.
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of an even grid in the pixel: with width 4 and 2
                    // samples, pixel 1 is read at u = 0.3125 and 0.4375.
                    const glm::vec2 uv(
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / n) / static_cast<float>(width),
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / n) / static_cast<float>(height));
                    const glm::vec4 c = glm::clamp(shade(uv), 0.0f, 1.0f);
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
            }
            sum /= n * n;
            // Back to straight alpha. One opaque red sample among four gives a sum of (0.25, 0, 0,
            // 0.25), hence pure red with alpha 64. With no coverage, black avoids a division by
            // zero.
            const glm::vec3 colour = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
            const size_t i = 4 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
            for (int k = 0; k < 3; ++k)
                image.rgba[i + static_cast<size_t>(k)] = static_cast<std::uint8_t>(std::lround(colour[k] * 255.0f));
            image.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(sum.a * 255.0f));
            // Judged on the rounded byte, so an alpha of 0.999 becomes 255 and counts as opaque.
            image.seeThrough = image.seeThrough || image.rgba[i + 3] < 255;
        }
    }
    return image;
}

std::optional<TextureImage> TextureImage::decodePng(std::span<const std::uint8_t> png) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; the file's own channel count goes unused.
    // The pointer frees the pixels on every way out, and is null when decoding fails.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    TextureImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels.get(), pixels.get() + 4 * static_cast<size_t>(width) * static_cast<size_t>(height));
    // Looks at alpha bytes alone and stops at the first that is not opaque.
    for (size_t alpha = 3; alpha < image.rgba.size() && !image.seeThrough; alpha += 4)
        image.seeThrough = image.rgba[alpha] < 255;
    return image;
}

}  // namespace furrow
