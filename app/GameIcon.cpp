#include "app/GameIcon.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace furrow {

// packaging/icons/64.png, written into a source file when the build is configured.
extern const std::uint8_t kGameIconPng[];
extern const std::size_t kGameIconPngSize;

TextureImage GameIcon::picture() {
    static const std::optional<TextureImage> icon = TextureImage::decodePng({kGameIconPng, kGameIconPngSize});
    if (!icon) throw std::logic_error("the icon built into the game is not a PNG");
    return *icon;
}

}  // namespace furrow
