/*
 * Refuses a log path before anything is written to it. checkLogFile tries the game's files one by
 * one, then the scenes folder, and the first match throws with both paths in the message.
 */
#include "app/LogFileCheck.h"

#include <stdexcept>
#include <string>

namespace furrow {

namespace {

// The same file: by identity when both exist (links included), else by resolved path.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // False too when a file is missing, as a log not yet made is; the paths are compared then.
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec) && !ec;
}

bool isInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto f = std::filesystem::weakly_canonical(file, ec);
    const auto d = std::filesystem::weakly_canonical(folder, ec);
    if (ec || d.empty()) return false;
    auto fi = f.begin();
    // Compared part by part, not as text: /d/scenes2/a.log is not inside /d/scenes, because the
    // part scenes2 differs from scenes.
    for (auto di = d.begin(); di != d.end(); ++di, ++fi) {
        if (di->empty()) continue;  // a trailing separator
        if (fi == f.end() || *fi != *di) return false;
    }
    return true;
}

}  // namespace

void checkLogFile(const std::filesystem::path& log, const std::vector<std::filesystem::path>& gameFiles,
                  const std::filesystem::path& scenesDir) {
    for (const auto& file : gameFiles)
        if (sameFile(log, file))
            throw std::runtime_error("--log " + log.string() + " is " + file.string() +
                                     ", a file the game uses; give the log a file of its own");
    if (isInside(log, scenesDir))
        throw std::runtime_error("--log " + log.string() + " is in the scenes folder " + scenesDir.string() +
                                 "; give the log a file of its own");
}

}  // namespace furrow
