#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/NewFile.h"

namespace furrow {

// Writes RGB8 pixels, rows from the top, as a PNG file, whole or not at all (NewFile).
struct PngWriter {
    // Returns an empty string on success, else what went wrong.
    static std::string write(const std::filesystem::path& file, int width, int height,
                             const std::vector<std::uint8_t>& rgb, NewFile::Use use);
};

}  // namespace furrow
