#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

struct Options;

// Where the game's data lives: a folder holding scenes/ (with scenes/prefabs/) and, once
// installed, fonts/. It is looked for next to the binary (a build tree), then under the install
// prefix (the prefix the binary sits in, then the one it was built for), then in each folder of
// $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset) under furrow/.
class DataFolders {
public:
    // The places tried, in order, for a binary at `binary`.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& binary, const char* xdgDataDirs);
    // The first of them that holds scenes/.
    static std::optional<std::filesystem::path> find(const std::vector<std::filesystem::path>& candidates);
    // Fills in the scenes folder (unless --scenes gave one) and the fonts folder from the data
    // found for the running binary; throws std::runtime_error naming the places tried.
    static void locate(Options& options);
};

}  // namespace furrow
