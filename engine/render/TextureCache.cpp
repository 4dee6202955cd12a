/*
 * Makes GL textures on demand and hands out their names. A library image is uploaded at full size,
 * then halved again and again down to 1 x 1, and kept in one of two lists, one for each way of
 * reading it. The glyph atlas is a single one-channel texture, sent again whole when its version
 * differs from the last one uploaded. A GL context must be current. Creating or refreshing a
 * texture changes the 2D binding of the active unit, while a cached one is returned unbound, so
 * callers must bind the result themselves.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/ColorSpace.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/TextureImage.h"

namespace furrow {

namespace {

// Looked up from a table built on the first call, as halving needs twelve conversions for every
// pixel it makes.
float toLinear(std::uint8_t c) {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = srgbToLinear(static_cast<float>(i) / 255.0f);
        return t;
    }();
    return table[c];
}

// The sRGB encoding curve, straight near black and a power above. Clamping comes before rounding
// so that the result fits a byte.
std::uint8_t toSrgb(float c) {
    const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The next smaller mip level: each pixel the mean of a 2 x 2 block, in linear light (alpha as it
// is). Made here rather than by the driver, which on a software rasteriser compiles and runs a
// blit shader for it.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Coordinates past the edge are clamped, so an image one pixel high reads its single row twice
    // instead of running out of the data.
    auto at = [&](int x, int y, int k) {
        return rgba[(static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                     static_cast<size_t>(std::min(x, width - 1))) *
                        4 +
                    static_cast<size_t>(k)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k) {
                const int x0 = 2 * x, y0 = 2 * y;
                const size_t o = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                                 static_cast<size_t>(k);
                if (k == 3) {
                    // Adding 2 rounds to nearest: 255, 255, 255 and 254 give 255, where plain
                    // division would give 254 and make an almost opaque block fainter at each
                    // level.
                    out[o] = static_cast<std::uint8_t>(
                        (at(x0, y0, k) + at(x0 + 1, y0, k) + at(x0, y0 + 1, k) + at(x0 + 1, y0 + 1, k) + 2) / 4);
                } else {
                    // Two black and two white pixels average to 0.5 in linear light, which is
                    // stored as 188; averaging the bytes would give about 128 and darken distant
                    // surfaces.
                    out[o] = toSrgb(0.25f * (toLinear(at(x0, y0, k)) + toLinear(at(x0 + 1, y0, k)) +
                                             toLinear(at(x0, y0 + 1, k)) + toLinear(at(x0 + 1, y0 + 1, k))));
                }
            }
    return out;
}

}  // namespace

GLuint TextureCache::texture(int libraryIndex, Reading reading) {
    // Any negative index shares slot 0. One past the end of the names makes at() throw below.
    const size_t i = libraryIndex < 0 ? 0 : static_cast<size_t>(libraryIndex);
    std::vector<GlTexture>& textures = textures_[reading == Reading::Light ? 0 : 1];
    if (textures.size() <= i) textures.resize(i + 1);
    if (textures[i]) return textures[i].get();
    const TextureImage& image = TextureLibrary::image(TextureLibrary::names().at(i));
    textures[i] = GlTexture(genTexture());
    glBindTexture(GL_TEXTURE_2D, textures[i].get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Both readings upload the same bytes; the sRGB format has the GPU decode them when sampling.
    const GLint format = reading == Reading::Light ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    std::vector<std::uint8_t> level = image.rgba;
    // The chain must reach 1 x 1, as the mipmap filter set below treats a texture with missing
    // levels as incomplete. An 8 x 2 image gets 4 x 1, 2 x 1 and 1 x 1.
    for (int n = 1, w = image.width, h = image.height; w > 1 || h > 1; ++n) {
        // Needs the size of the level it reads, so w and h are halved after it.
        level = halved(level, w, h);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, n, format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    const GLint wrap = image.tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return textures[i].get();
}

GLuint TextureCache::atlas(const GlyphAtlas& atlas) {
    if (!atlas_) {
        atlas_ = GlTexture(genTexture());
        glBindTexture(GL_TEXTURE_2D, atlas_.get());
        // There is just level 0, and GL's default minifying filter expects mipmaps, so this must
        // be set for the texture to be usable.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The stored version starts at the largest value, so a fresh atlas counts as changed. Only the
    // number is compared: use one atlas per cache, or another with an equal version would not be
    // uploaded.
    if (atlasVersion_ != atlas.version()) {
        glBindTexture(GL_TEXTURE_2D, atlas_.get());
        // Rows of one-byte pixels are packed without padding, while GL by default expects each to
        // start on a multiple of four bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels().data());
        atlasVersion_ = atlas.version();
    }
    return atlas_.get();
}

}  // namespace furrow
