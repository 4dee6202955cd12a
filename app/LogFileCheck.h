#pragma once
#include <filesystem>
#include <vector>

namespace furrow {

// The log must never destroy another file the game uses: throws std::runtime_error when `log`
// is one of `gameFiles` (the store and its companions, the script, ...) or lies in the scenes
// folder. Whether an existing file looks like a log is the log's own check when it opens.
void checkLogFile(const std::filesystem::path& log, const std::vector<std::filesystem::path>& gameFiles,
                  const std::filesystem::path& scenesDir);

}  // namespace furrow
