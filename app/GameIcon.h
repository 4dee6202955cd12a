#pragma once
#include "engine/render/TextureImage.h"

namespace furrow {

// The game's identity on the desktop: the class and id its menu entry matches the window by,
// and the icon the window shows (the installed 64 px icon, built into the binary).
struct GameIcon {
    static constexpr const char* kWindowClass = "furrow";
    static constexpr const char* kAppId = "com.furrow.farming";
    static TextureImage picture();
};

}  // namespace furrow
