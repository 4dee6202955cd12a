#include "app/DemoStoreFile.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace furrow {

DemoStoreFile::DemoStoreFile(const Options& options) : path_(options.prefs) {
    if (!options.demo || options.prefsGiven) return;
    path_ = std::filesystem::temp_directory_path() / ("furrow-demo-" + std::to_string(getpid()) + ".sqlite");
    temporary_ = true;
    removeTemporary();
}

DemoStoreFile::~DemoStoreFile() { removeTemporary(); }

void DemoStoreFile::removeTemporary() const {
    if (!temporary_) return;
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix, ignored);
}

}  // namespace furrow
