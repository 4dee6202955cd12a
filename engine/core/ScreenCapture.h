#pragma once
#include <filesystem>
#include <string>

namespace furrow {

// Saves the frame just drawn as a PNG, `scale` times the window size. Only a windowed run
// (one with a renderer) provides it.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Returns an empty string on success, else what went wrong.
    virtual std::string capture(const std::filesystem::path& file, int scale) = 0;
};

}  // namespace furrow
