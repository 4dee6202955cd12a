#pragma once
#include <filesystem>
#include <string>

#include "engine/core/NewFile.h"

namespace furrow {

// Saves the frame just drawn as a PNG, `scale` times the window size. A windowed run's renderer
// provides it; a headless run draws no frames and has the null capture.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // False where there is nothing to capture (the null capture).
    virtual bool canCapture() const { return true; }
    // Returns an empty string once every byte is on the disk, else what went wrong; nothing is
    // left of a capture that failed.
    virtual std::string capture(const std::filesystem::path& file, int scale, NewFile::Use use) = 0;
    // Over any file of the name (a script's or a test's picture).
    std::string capture(const std::filesystem::path& file, int scale) {
        return capture(file, scale, NewFile::Use::Replace);
    }

    // The platform's default location for captures, where a capture by file name lands.
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& folder() const { return folder_; }
    // Saves `name` in that folder, which is made when it is not there yet, as a new file: an
    // earlier capture of the name stays, and this one fails.
    std::string captureInFolder(const std::string& name, int scale);
    // Whether that folder holds a file of the name already.
    bool taken(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace furrow
