#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace furrow {

// Mesa keeps the shaders it compiles in a cache folder, through a file it maps into memory: on
// a disk that is nearly full the mapping's first write past the room kills the game (SIGBUS) at
// its first shader. Before the GL context is made, a cache folder with too little room, or one
// that cannot be written, has the driver's cache turned off for the run: shaders are compiled
// each start, nothing worse.
class DriverShaderCache {
public:
    // Less room than this beside a cache the driver lets grow to a gigabyte is too little.
    static constexpr std::uintmax_t kLeastRoomBytes = 64u << 20;

    // The folder the driver writes: MESA_SHADER_CACHE_DIR, else mesa_shader_cache in
    // $XDG_CACHE_HOME or ~/.cache; empty when none is known.
    static std::filesystem::path folder();
    // Turns the cache off where its folder cannot take it; returns the line that says so.
    static std::optional<std::string> turnOffWhereCramped();
};

}  // namespace furrow
