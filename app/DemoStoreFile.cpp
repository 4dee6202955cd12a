#include "app/DemoStoreFile.h"

#include <cstdlib>
#include <stdexcept>

namespace furrow {

namespace {

// The user's runtime folder where the session has one, else the system's temporary folder.
std::filesystem::path privateBase() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && *runtime && std::filesystem::is_directory(runtime))
        return runtime;
    return std::filesystem::temp_directory_path();
}

}  // namespace

DemoStoreFile::DemoStoreFile(const Options& options) : path_(options.prefs) {
    if (!options.demo || options.prefsGiven) return;
    try {
        folder_.emplace(privateBase(), "furrow-demo-");
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("the demo's store: ") + e.what());
    }
    path_ = folder_->path() / "prefs.sqlite";
}

}  // namespace furrow
