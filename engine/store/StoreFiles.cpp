#include "engine/store/StoreFiles.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "engine/core/GivenFile.h"

namespace furrow {

namespace {

namespace fs = std::filesystem;

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool anyExists(const fs::path& file) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link also counts as a name in
    // use.
    if (fs::exists(fs::symlink_status(file, ec))) return true;
    return std::any_of(std::begin(StoreFiles::kCompanions), std::end(StoreFiles::kCompanions), [&](const char* s) {
        return fs::exists(fs::symlink_status(StoreFiles::withSuffix(file, s), ec));
    });
}

fs::path freeDamagedName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + timeStamp();
    fs::path target(base);
    // The stamp counts whole seconds, so a second call within the same second can find its name in
    // use; it then tries the name ending in "-2", then "-3".
    for (int n = 2; anyExists(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

}  // namespace

fs::path StoreFiles::withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

std::optional<std::string> StoreFiles::inTheWay(const fs::path& file) {
    if (auto kind = GivenFile::otherKind(file)) return "it is " + *kind + ", not a regular file";
    for (const char* suffix : kCompanions) {
        const fs::path companion = withSuffix(file, suffix);
        if (auto kind = GivenFile::otherKind(companion))
            return companion.filename().string() + " is " + *kind + ", not a regular file";
    }
    return std::nullopt;
}

std::optional<std::string> StoreFiles::tooLarge(const fs::path& file) {
    std::error_code ec;
    std::uintmax_t total = 0;
    for (const fs::path& part : {file, logOf(file)}) {
        // A missing file sets ec and adds nothing, so a store without a log is measured by its
        // file alone.
        const std::uintmax_t size = fs::file_size(part, ec);
        if (!ec) total += size;
    }
    if (total <= kMostBytes) return std::nullopt;
    return "too large to be a store (" + std::to_string(total >> 20) + " MiB with its log; a store holds at most " +
           GivenFile::sizeText(kMostBytes) + ")";
}

fs::path StoreFiles::moveAside(const fs::path& file) {
    const fs::path target = freeDamagedName(file);
    // The main file goes first: if this rename throws, the companions are still beside it and
    // nothing has changed.
    fs::rename(file, target);
    for (const char* suffix : kCompanions) {
        const auto companion = withSuffix(file, suffix);
        if (fs::exists(companion)) fs::rename(companion, withSuffix(target, suffix));
    }
    return target;
}

fs::path StoreFiles::copyAside(const fs::path& file) {
    const fs::path target = freeDamagedName(file);
    fs::copy_file(file, target);
    if (fs::exists(logOf(file))) fs::copy_file(logOf(file), logOf(target));
    return target;
}

fs::path StoreFiles::moveLogAside(const fs::path& file) {
    // The free name is chosen for the whole set and only then given the log's suffix, so no
    // existing main file or companion gets paired with this log.
    const fs::path target = logOf(freeDamagedName(file));
    fs::rename(logOf(file), target);
    // The index of the log set aside describes nothing that is still there.
    std::error_code ec;
    // With ec passed, an index that is absent or cannot be removed does not throw.
    fs::remove(withSuffix(file, "-shm"), ec);
    return target;
}

}  // namespace furrow
