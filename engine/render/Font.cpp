#include "engine/render/Font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/render/GlyphAtlas.h"

namespace furrow {

namespace {

constexpr int kPadding = 6;
constexpr unsigned char kOnEdge = 128;

}  // namespace

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

Font::Font(const std::filesystem::path& file, GlyphAtlas& atlas) : face_(std::make_unique<Face>()), atlas_(atlas) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + file.string() + " (is fonts-dejavu-core installed?)");
    face_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(face_->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face_->info, face_->data.data(), offset))
        throw std::runtime_error("not a TrueType font: " + file.string());
    scale_ = stbtt_ScaleForPixelHeight(&face_->info, kBaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;
}

Font::~Font() = default;

const Font::Glyph& Font::glyph(char32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
    if (index == 0 && codepoint != U'?') return glyphs_[codepoint] = glyph(U'?');
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    const float distanceScale = kDistancePerPixel * 255.0f;
    unsigned char* sdf = stbtt_GetGlyphSDF(&face_->info, scale_, index, kPadding, kOnEdge, distanceScale, &w, &h, &xoff, &yoff);
    if (sdf) {
        if (auto at = atlas_.add(sdf, w, h)) {
            const float size = static_cast<float>(GlyphAtlas::kSize);
            g.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
            g.size = {static_cast<float>(w), static_cast<float>(h)};
            g.uv = {static_cast<float>(at->x) / size, static_cast<float>(at->y) / size, static_cast<float>(at->x + w) / size,
                    static_cast<float>(at->y + h) / size};
            g.drawn = true;
        }
        stbtt_FreeSDF(sdf, nullptr);
    }
    return glyphs_[codepoint] = g;
}

float Font::kerning(char32_t left, char32_t right) const {
    const std::uint64_t pair = (static_cast<std::uint64_t>(left) << 32) | right;
    if (auto it = kerning_.find(pair); it != kerning_.end()) return it->second;
    return kerning_[pair] =
               static_cast<float>(stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right))) * scale_;
}

}  // namespace furrow
