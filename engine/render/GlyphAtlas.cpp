/*
 * Packs bitmaps left to right in rows, starting each new row below the tallest bitmap of the last,
 * with a one-pixel gap between neighbours.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace furrow {

std::optional<glm::ivec2> GlyphAtlas::add(const std::uint8_t* bitmap, int w, int h) {
    constexpr int kGap = 1;
    if (w > kSize || h > kSize) return std::nullopt;
    // With x_ at 1000, a bitmap 30 wide would end at 1030, past 1024, so it opens a new row.
    if (x_ + w > kSize) {
        x_ = 0;
        y_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }
    if (y_ + h > kSize) return std::nullopt;
    const glm::ivec2 at(x_, y_);
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(at.y + row) * kSize + static_cast<size_t>(at.x)],
                    bitmap + static_cast<size_t>(row) * static_cast<size_t>(w), static_cast<size_t>(w));
    x_ += w + kGap;
    rowHeight_ = std::max(rowHeight_, h);
    ++version_;
    return at;
}

}  // namespace furrow
