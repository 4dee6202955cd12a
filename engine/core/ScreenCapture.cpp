/*
 * Places captures named by file in the configured folder and tells whether a name is taken there,
 * leaving the picture itself to the virtual capture.
 */
#include "engine/core/ScreenCapture.h"

#include <system_error>

namespace furrow {

std::string ScreenCapture::captureInFolder(const std::string& name, int scale) {
    if (folder_.empty()) return "no folder for screenshots: neither XDG_DATA_HOME nor HOME is set";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return "cannot make the screenshot folder " + folder_.string() + ": " + ec.message();
    return capture(folder_ / name, scale, NewFile::Use::NewOnly);
}

bool ScreenCapture::taken(const std::string& name) const {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as taken too.
    return !folder_.empty() && std::filesystem::exists(std::filesystem::symlink_status(folder_ / name, ec));
}

}  // namespace furrow
