#include "app/DemoStoreFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace furrow {

namespace {

// The user's runtime folder where the session has one, else the system's temporary folder.
std::filesystem::path privateBase() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && std::filesystem::is_directory(runtime))
        return runtime;
    return std::filesystem::temp_directory_path();
}

}  // namespace

DemoStoreFile::DemoStoreFile(const Options& options) : path_(options.prefs) {
    if (!options.demo || options.prefsGiven) return;
    // A folder only this user can enter, under a name nobody can guess or take first.
    std::string folder = (privateBase() / "furrow-demo-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder for the demo's store in " + privateBase().string() + ": " + std::strerror(errno));
    folder_ = folder;
    path_ = folder_ / "prefs.sqlite";
}

DemoStoreFile::~DemoStoreFile() {
    if (folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace furrow
