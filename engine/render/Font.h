#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/GlyphCache.h"

namespace furrow {

class GlyphAtlas;

// A TrueType face whose glyphs are drawn, on first use, as signed distance fields into a shared
// atlas, so that one set of glyphs stays sharp at every size. Metrics are in pixels at
// kBaseSize (the height from the lowest descender to the highest ascender).
class Font {
public:
    static constexpr float kBaseSize = 40.0f;
    // Each base pixel away from the outline moves the stored distance by this much (of 0..1).
    static constexpr float kDistancePerPixel = 1.0f / 12.0f;

    struct Glyph {
        float advance = 0.0f;
        glm::vec2 offset{0.0f};  // from the pen on the baseline to the bitmap's top left
        glm::vec2 size{0.0f};
        glm::vec4 uv{0.0f};  // u0, v0, u1, v1 in the atlas
        bool drawn = false;  // false for spaces and glyphs that did not fit
    };

    // Throws std::runtime_error naming the file when it is missing or not a font. Glyphs drawn
    // in an earlier run are taken from the cache in `cacheFolder` (none when empty), and the
    // ones drawn in this run are added to it when the font is destroyed.
    Font(const std::filesystem::path& file, GlyphAtlas& atlas,
         const std::filesystem::path& cacheFolder = GlyphCache::folder());
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph for a code point; one the face lacks comes out as '?'.
    const Glyph& glyph(char32_t codepoint);
    float kerning(char32_t left, char32_t right) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }

private:
    struct Face;
    GlyphCache::Bitmap draw(int index) const;

    std::unique_ptr<Face> face_;
    GlyphAtlas& atlas_;
    std::unique_ptr<GlyphCache> cache_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // Kerning per pair of code points: the face's tables are slow to search, and every label is
    // laid out again each frame.
    mutable std::unordered_map<std::uint64_t, float> kerning_;
    float scale_ = 1.0f;
    float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
};

}  // namespace furrow
