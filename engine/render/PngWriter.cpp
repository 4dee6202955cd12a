/*
 * Checks the picture and its folder, encodes the PNG in memory and only then passes the bytes to
 * NewFile, so a failed encoding writes nothing.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace furrow {

namespace {

void append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string PngWriter::write(const std::filesystem::path& file, int width, int height,
                             const std::vector<std::uint8_t>& rgb, NewFile::Use use) {
    // Widened before multiplying, so a large picture does not overflow int.
    if (rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        return "the picture's size does not match its pixels";
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    // A bare file name has no parent path and skips this check.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "cannot write " + file.string() + ": the folder " + folder.string() + " does not exist";
    std::string png;
    if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3))
        return "cannot make a PNG of the picture";
    return NewFile::write(file, png, use);
}

}  // namespace furrow
