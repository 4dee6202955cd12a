#pragma once
#include <filesystem>

#include "app/Options.h"

namespace furrow {

// The store file a run opens: the one the options name, except that the demo, unless --prefs
// names one, plays in a temporary store of its own (removed again at the end), so the player's
// progress stays as it was.
class DemoStoreFile {
public:
    explicit DemoStoreFile(const Options& options);
    ~DemoStoreFile();
    DemoStoreFile(const DemoStoreFile&) = delete;
    DemoStoreFile& operator=(const DemoStoreFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    void removeTemporary() const;

    std::filesystem::path path_;
    bool temporary_ = false;
};

}  // namespace furrow
