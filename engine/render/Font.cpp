/*
 * Loads a TrueType face with stb_truetype and turns code points into placed glyphs. The
 * constructor reads the file, scales the metrics and opens a GlyphCache keyed to the face and the
 * drawing settings. A request to glyph looks first in glyphs_, then in the disk-backed cache, and
 * only then draws; the bitmap is packed into the shared atlas, which must outlive the font's use
 * of it. The destructor saves what was drawn.
 */
#include "engine/render/Font.h"

#include <stdexcept>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/core/GivenFile.h"
#include "engine/render/GlyphAtlas.h"

namespace furrow {

namespace {

// Pixels of field kept around the outline. One pixel moves the value by 255 / 12 = 21.25, so six
// take it from 128 on the edge down to about 0 at the border.
constexpr int kPadding = 6;
constexpr unsigned char kOnEdge = 128;
// The largest faces (whole CJK sets) are some 20 MiB.
constexpr std::size_t kMaxFaceBytes = 64 * GivenFile::kMiB;

}  // namespace

// The stbtt_fontinfo points into data instead of copying it, so the bytes must stay unchanged for
// as long as info is used.
struct Font::Face {
    std::string data;
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(data.data()); }
    stbtt_fontinfo info{};
};

Font::Font(const std::filesystem::path& file, GlyphAtlas& atlas, const std::filesystem::path& cacheFolder)
    : face_(std::make_unique<Face>()), atlas_(atlas) {
    try {
        face_->data = GivenFile::read(file, kMaxFaceBytes);
    } catch (const GivenFile::Refused& e) {
        throw std::runtime_error("cannot read the font " + file.string() + ": " + e.what() +
                                 " (is fonts-dejavu-core installed?)");
    }
    const int offset = stbtt_GetFontOffsetForIndex(face_->bytes(), 0);
    if (offset < 0 || !stbtt_InitFont(&face_->info, face_->bytes(), offset))
        throw std::runtime_error("not a TrueType font: " + file.string());
    // Font units to pixels: ascent minus descent comes to kBaseSize. Descent is normally negative,
    // being below the baseline.
    scale_ = stbtt_ScaleForPixelHeight(&face_->info, kBaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;
    // The key covers the face's bytes and every setting that shapes a glyph's field.
    const float settings[] = {kBaseSize, kDistancePerPixel, static_cast<float>(kPadding), static_cast<float>(kOnEdge)};
    // The settings' checksum seeds the face's, so a change in either gives another key and the old
    // cache file is passed over.
    const auto seed = GlyphCache::checksum(reinterpret_cast<const std::uint8_t*>(settings), sizeof settings);
    const std::uint64_t key = GlyphCache::checksum(face_->bytes(), face_->data.size(), seed);
    cache_ = std::make_unique<GlyphCache>(
        cacheFolder.empty() ? cacheFolder : cacheFolder / (file.stem().string() + ".glyphs"), key);
}

Font::~Font() { cache_->save(); }

GlyphCache::Bitmap Font::draw(int index) const {
    GlyphCache::Bitmap b;
    const float distanceScale = kDistancePerPixel * 255.0f;
    unsigned char* sdf = stbtt_GetGlyphSDF(&face_->info, scale_, index, kPadding, kOnEdge, distanceScale, &b.width,
                                           &b.height, &b.left, &b.top);
    // No field comes back for a glyph without an outline, such as a space. The empty bitmap is
    // cached like the others, so it is not tried again next run.
    if (!sdf) return {};
    b.pixels.assign(sdf, sdf + static_cast<size_t>(b.width) * static_cast<size_t>(b.height));
    stbtt_FreeSDF(sdf, nullptr);
    return b;
}

const Font::Glyph& Font::glyph(char32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
    // Index 0 means the face lacks the character. The '?' is stored under the missing code point
    // too, so the next lookup is direct; testing for '?' itself ends the recursion when the face
    // lacks even that.
    if (index == 0 && codepoint != U'?') return glyphs_[codepoint] = glyph(U'?');
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;
    const GlyphCache::Bitmap* b = cache_->find(codepoint);
    if (!b) {
        cache_->add(codepoint, draw(index));
        b = cache_->find(codepoint);
    }
    // With an empty bitmap or a full atlas the glyph keeps its advance but stays undrawn, and is
    // remembered so.
    if (!b->pixels.empty()) {
        if (auto at = atlas_.add(b->pixels.data(), b->width, b->height)) {
            const float size = static_cast<float>(GlyphAtlas::kSize);
            g.offset = {static_cast<float>(b->left), static_cast<float>(b->top)};
            g.size = {static_cast<float>(b->width), static_cast<float>(b->height)};
            g.uv = {static_cast<float>(at->x) / size, static_cast<float>(at->y) / size,
                    static_cast<float>(at->x + b->width) / size, static_cast<float>(at->y + b->height) / size};
            g.drawn = true;
        }
    }
    return glyphs_[codepoint] = g;
}

float Font::kerning(char32_t left, char32_t right) const {
    // Left goes in the high 32 bits and right in the low, so AV and VA are separate entries.
    const std::uint64_t pair = (static_cast<std::uint64_t>(left) << 32) | right;
    if (auto it = kerning_.find(pair); it != kerning_.end()) return it->second;
    return kerning_[pair] = static_cast<float>(stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left),
                                                                             static_cast<int>(right))) *
                            scale_;
}

}  // namespace furrow
