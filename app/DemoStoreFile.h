#pragma once
#include <filesystem>
#include <optional>

#include "app/Options.h"
#include "app/PrivateFolder.h"

namespace furrow {

// The store file a run opens: the one the options name, except that the demo, unless --prefs
// names one, plays in a store of its own in a private temporary folder (removed with all its
// files at the end), so the player's progress stays as it was.
class DemoStoreFile {
public:
    // Throws std::runtime_error when the demo's folder cannot be made.
    explicit DemoStoreFile(const Options& options);

    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<PrivateFolder> folder_;  // the demo's own folder
    std::filesystem::path path_;
};

}  // namespace furrow
