/*
 * Settles the scenes and fonts folders by testing an ordered list of places on disk. locate() runs
 * the steps: candidates() builds the list, find() picks the first place with scenes/, and fonts()
 * needs that result to prefer the data folder's own faces. Earlier entries win, and add() drops
 * repeats without changing the order.
 */
#include "app/DataFolders.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "app/Options.h"

#ifndef FURROW_DATA_FROM_BINARY
#error "FURROW_DATA_FROM_BINARY must name the data folder relative to the installed binary's folder"
#endif
#ifndef FURROW_INSTALL_DATA_DIR
#error "FURROW_INSTALL_DATA_DIR must name the data folder under the install prefix"
#endif

namespace furrow {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultDataDirs = "/usr/local/share:/usr/share";
// Where fonts-dejavu-core puts the faces, under a system data folder.
constexpr const char* kSystemFonts = "fonts/truetype/dejavu";

bool holdsScenes(const fs::path& folder) {
    std::error_code ec;
    // With the error code a folder that is missing or cannot be examined counts as not holding
    // scenes, and the search goes on instead of throwing.
    return fs::is_directory(folder / "scenes", ec);
}

void add(std::vector<fs::path>& out, const fs::path& folder) {
    // Works on the text alone, without the disk: "/usr/bin/../share" and "/usr/share" become one
    // entry, but links are not followed.
    const fs::path tidy = folder.lexically_normal();
    for (const fs::path& seen : out)
        if (seen == tidy) return;
    out.push_back(tidy);
}

}  // namespace

std::vector<fs::path> DataFolders::systemDataDirs(const char* xdgDataDirs) {
    std::vector<fs::path> out;
    // A variable that is set but empty gets the default list, as an unset one does.
    const std::string_view dirs = xdgDataDirs && *xdgDataDirs ? xdgDataDirs : kDefaultDataDirs;
    // For "/a:/b", five characters long, start goes 0, 3, 6: the pieces are [0,2) and [3,5), and 6
    // ends the loop. An empty piece is not absolute, so it is dropped.
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        // Relative entries are not allowed in the list: they would change with the working folder.
        if (const fs::path dir(dirs.substr(start, end - start)); dir.is_absolute()) add(out, dir);
        start = end + 1;
    }
    return out;
}

std::vector<fs::path> DataFolders::candidates(const fs::path& binary, const char* xdgDataDirs) {
    std::vector<fs::path> out;
    const fs::path beside = binary.parent_path();
    add(out, beside);
    add(out, beside / FURROW_DATA_FROM_BINARY);
    add(out, FURROW_INSTALL_DATA_DIR);
    for (const fs::path& dir : systemDataDirs(xdgDataDirs)) add(out, dir / "furrow");
    return out;
}

fs::path DataFolders::fonts(const std::optional<fs::path>& data, const char* xdgDataDirs) {
    std::error_code ec;
    // The data folder's fonts/ only has to exist, while a system folder must hold the DejaVu Sans
    // file itself.
    if (data && fs::is_directory(*data / "fonts", ec)) return *data / "fonts";
    for (const fs::path& dir : systemDataDirs(xdgDataDirs))
        if (const fs::path folder = dir / kSystemFonts; fs::is_regular_file(folder / "DejaVuSans.ttf", ec))
            return folder;
    return {};
}

std::optional<fs::path> DataFolders::find(const std::vector<fs::path>& candidates) {
    for (const fs::path& c : candidates)
        if (holdsScenes(c)) return c;
    return std::nullopt;
}

void DataFolders::locate(Options& options) {
    std::error_code ec;
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    const std::vector<fs::path> tried = candidates(binary, std::getenv("XDG_DATA_DIRS"));
    const std::optional<fs::path> data = find(tried);
    // Done before the early return, so a run with its own scenes folder still gets fonts. A data
    // folder that was not found is an error only further down, when the scenes depend on it.
    options.fontsDir = fonts(data, std::getenv("XDG_DATA_DIRS"));
    if (!options.scenesDir.empty()) return;
    if (!data) {
        std::string places;
        for (const fs::path& p : tried) places += (places.empty() ? "" : ", ") + p.string();
        throw std::runtime_error("cannot find the game's scenes (looked in " + places +
                                 "); give their folder with --scenes DIR");
    }
    options.scenesDir = *data / "scenes";
}

}  // namespace furrow
