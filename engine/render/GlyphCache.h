#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace furrow {

// A font's glyph bitmaps kept on disk between runs, so the first frame's text is not drawn
// afresh each start. The cache is never required: a file that is missing, damaged, cut short or
// made for another font or another way of drawing (its key) is ignored and written anew, and a
// cache that cannot be written only costs the time of drawing the glyphs again next run.
class GlyphCache {
public:
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;  // from the pen on the baseline to the bitmap's top left
        std::vector<std::uint8_t> pixels;
        bool operator==(const Bitmap&) const = default;
    };

    // $XDG_CACHE_HOME/furrow, else ~/.cache/furrow; empty when neither is known.
    static std::filesystem::path folder();
    // A 64-bit checksum, also for making keys: FNV-1a's step, eight bytes at a time (a font's key
    // covers the whole face, a megabyte and more at each start).
    static std::uint64_t checksum(const std::uint8_t* bytes, std::size_t size,
                                  std::uint64_t seed = 14695981039346656037ull);

    // Reads `file` if it holds a whole cache for `key`.
    GlyphCache(std::filesystem::path file, std::uint64_t key);

    const Bitmap* find(char32_t codepoint) const;
    void add(char32_t codepoint, Bitmap bitmap);
    // Writes the cache when glyphs were added since it was read: into a new file beside it,
    // renamed over it once whole. False when that failed.
    bool save();

private:
    void load();
    std::vector<std::uint8_t> payload() const;

    std::filesystem::path file_;
    std::uint64_t key_;
    std::unordered_map<char32_t, Bitmap> bitmaps_;
    bool added_ = false;
};

}  // namespace furrow
