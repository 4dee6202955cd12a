#pragma once
#include <filesystem>
#include <string>

namespace furrow {

// Saves the frame just drawn as a PNG, `scale` times the window size. A windowed run's renderer
// provides it; a headless run draws no frames and has the null capture.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // False where there is nothing to capture (the null capture).
    virtual bool canCapture() const { return true; }
    // Returns an empty string on success, else what went wrong.
    virtual std::string capture(const std::filesystem::path& file, int scale) = 0;

    // The platform's default location for captures, where a capture by file name lands.
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& folder() const { return folder_; }
    // Saves `name` in that folder, which is made when it is not there yet.
    std::string captureInFolder(const std::string& name, int scale);

private:
    std::filesystem::path folder_;
};

}  // namespace furrow
