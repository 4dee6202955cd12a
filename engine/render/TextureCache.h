#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/GlHandle.h"

namespace furrow {

class GlyphAtlas;

// The GPU copies of the procedural textures, made on first use (sRGB, mip-mapped), and of the
// glyph atlas, refreshed when glyphs were added.
class TextureCache {
public:
    // The texture at `libraryIndex` of TextureLibrary::names(); -1 is plain white.
    GLuint texture(int libraryIndex);
    GLuint atlas(const GlyphAtlas& atlas);

private:
    std::vector<GlTexture> textures_;
    GlTexture atlas_;
    std::uint64_t atlasVersion_ = ~std::uint64_t{0};
};

}  // namespace furrow
