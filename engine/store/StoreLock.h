#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace furrow {

// One game at a time per store: an exclusive lock on "<store>.lock" beside the store, held for
// as long as the store is open. A second game would keep its own copy of the values in memory
// and write over the first's, so it gets no lock and does not save. The lock file is never
// removed: removing it would let two games lock two different files of the same name.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Why the store cannot be locked for writing, or nothing once it is.
    std::optional<std::string> take(const std::filesystem::path& store);
    void release();

private:
    int fd_ = -1;
};

}  // namespace furrow
