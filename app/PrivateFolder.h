#pragma once
#include <filesystem>
#include <string>

namespace furrow {

// A folder of its own in `base`: made by mkdtemp, so only this user may enter it (0700) and its
// name is one nobody could guess or take first; removed with all it holds when it goes.
class PrivateFolder {
public:
    // The folder is `base`/`prefix` and six random characters. Throws std::runtime_error when it
    // cannot be made.
    PrivateFolder(const std::filesystem::path& base, const std::string& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace furrow
