#pragma once
#include <filesystem>

#include "app/PrivateFolder.h"

// This run's own folder for the files a benchmark writes (scenes, stores): private, made at the
// first use and removed when the run ends, so that runs side by side (a reference and a
// candidate) never read, lock or remove each other's files, and each starts from none.
inline const std::filesystem::path& benchFolder() {
    static const furrow::PrivateFolder folder(std::filesystem::temp_directory_path(), "furrow-bench-");
    return folder.path();
}
