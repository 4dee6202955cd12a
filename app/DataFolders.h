#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

struct Options;

// Where the game's data lives: a folder holding scenes/ (with scenes/prefabs/). It is looked
// for next to the binary (a build tree), then under the install prefix (the prefix the binary
// sits in, then the one it was built for), then in each folder of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share when unset) under furrow/. The fonts are the system's DejaVu
// faces (fonts-dejavu-core), unless the data folder brings its own fonts/.
class DataFolders {
public:
    // The absolute folders of $XDG_DATA_DIRS (or its default), each once, in order.
    static std::vector<std::filesystem::path> systemDataDirs(const char* xdgDataDirs);
    // The places tried, in order, for a binary at `binary`.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& binary, const char* xdgDataDirs);
    // The first of them that holds scenes/.
    static std::optional<std::filesystem::path> find(const std::vector<std::filesystem::path>& candidates);
    // The data folder's fonts/, else the first system data folder's fonts/truetype/dejavu/ that
    // holds DejaVu Sans; empty when neither is there (the fonts then say what is missing).
    static std::filesystem::path fonts(const std::optional<std::filesystem::path>& data, const char* xdgDataDirs);
    // Fills in the scenes folder (unless --scenes gave one) and the fonts folder for the running
    // binary; throws std::runtime_error naming the places tried.
    static void locate(Options& options);
};

}  // namespace furrow
