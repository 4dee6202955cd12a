/*
 * Switches off Mesa's on-disk shader cache through environment variables when its folder cannot be
 * written or is short of room, and returns the reason as text. The driver must read the
 * environment after this call for it to have any effect.
 */
#include "engine/render/DriverShaderCache.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace furrow {

namespace {

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

// An empty variable counts as not set, so folder() goes on to its next choice.
bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The folder itself, or the nearest folder above it that exists, where it would be made.
fs::path nearestThere(fs::path folder) {
    std::error_code ec;
    while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path()) folder = folder.parent_path();
    return folder;
}

std::string mebibytes(std::uintmax_t bytes) {
    // Whole tenths, rounded down: 1572864 bytes give 15, shown as "1.5 MiB".
    const std::uintmax_t tenths = bytes * 10 / (1u << 20);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
}

}  // namespace

fs::path DriverShaderCache::folder() {
    if (set("MESA_SHADER_CACHE_DIR")) return std::getenv("MESA_SHADER_CACHE_DIR");
    if (set("XDG_CACHE_HOME")) return fs::path(std::getenv("XDG_CACHE_HOME")) / "mesa_shader_cache";
    if (set("HOME")) return fs::path(std::getenv("HOME")) / ".cache" / "mesa_shader_cache";
    return {};
}

std::optional<std::string> DriverShaderCache::turnOffWhereCramped() {
    // A browser's GL keeps its own caches; a player's own choice stands.
    if (kInBrowser || set("MESA_SHADER_CACHE_DISABLE")) return std::nullopt;
    const fs::path cache = folder();
    const fs::path there = nearestThere(cache);
    // No variable named a folder, so there is nothing to judge.
    if (there.empty()) return std::nullopt;
    std::string why;
    std::error_code ec;
    // Asked before access(), so that errno still belongs to access() when the message is built. If
    // the query fails, the room is not judged.
    const fs::space_info space = fs::space(there, ec);
    if (::access(there.c_str(), W_OK) != 0) {
        why = "cannot be written (" + std::string(std::strerror(errno)) + ")";
    } else if (!ec && space.available < kLeastRoomBytes) {
        why = "has " + mebibytes(space.available) + " free, less than the " + mebibytes(kLeastRoomBytes) +
              " it is to have";
    }
    if (why.empty()) return std::nullopt;
    // The names of older drivers too.
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    ::setenv("MESA_GLSL_CACHE_DISABLE", "true", 1);
    return "the graphics driver's shader cache is off for this run: its folder " + cache.string() + " " + why;
}

}  // namespace furrow
