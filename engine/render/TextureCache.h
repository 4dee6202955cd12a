#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/GlHandle.h"

namespace furrow {

class GlyphAtlas;

// The GPU copies of the procedural textures, made on first use (sRGB, mip-mapped), and of the
// glyph atlas, refreshed when glyphs were added.
class TextureCache {
public:
    // What a shader reads from a texture: light, decoded from sRGB (the 3D scene lights it), or
    // the sRGB values as stored (the GUI blends in them, and so is spared decoding and encoding).
    enum class Reading { Light, Stored };
    // The texture at `libraryIndex` of TextureLibrary::names(); -1 is plain white.
    GLuint texture(int libraryIndex, Reading reading = Reading::Light);
    GLuint atlas(const GlyphAtlas& atlas);

private:
    std::array<std::vector<GlTexture>, 2> textures_;
    GlTexture atlas_;
    std::uint64_t atlasVersion_ = ~std::uint64_t{0};
};

}  // namespace furrow
