#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

// One-channel picture that glyphs are packed into, row by row as they are first needed.
// `version` changes with every glyph added, so the GPU copy knows when to refresh.
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    GlyphAtlas() : pixels_(static_cast<size_t>(kSize) * kSize, 0) {}

    // Copies a w x h bitmap in and returns its top-left corner, or nothing when the atlas is full.
    std::optional<glm::ivec2> add(const std::uint8_t* bitmap, int w, int h);
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t version() const { return version_; }

private:
    std::vector<std::uint8_t> pixels_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace furrow
