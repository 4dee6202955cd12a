#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace furrow {

// Writes RGB8 pixels, rows from the top, as a PNG file.
struct PngWriter {
    // Returns an empty string on success, else what went wrong.
    static std::string write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb);
};

}  // namespace furrow
