#pragma once
#include <filesystem>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"

namespace furrow {

// The UI's typefaces, DejaVu Sans and its bold, sharing one glyph atlas.
class Fonts {
public:
    static std::filesystem::path defaultFolder() { return "/usr/share/fonts/truetype/dejavu"; }
    // Throws std::runtime_error naming a missing font file.
    explicit Fonts(const std::filesystem::path& folder = defaultFolder())
        : regular_(folder / "DejaVuSans.ttf", atlas_), bold_(folder / "DejaVuSans-Bold.ttf", atlas_) {}

    Font& regular() { return regular_; }
    Font& bold() { return bold_; }
    const GlyphAtlas& atlas() const { return atlas_; }

private:
    GlyphAtlas atlas_;
    Font regular_;
    Font bold_;
};

}  // namespace furrow
