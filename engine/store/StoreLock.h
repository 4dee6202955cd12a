#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace furrow {

// One game at a time per store: an exclusive lock on "<store>.lock" beside the store, held for
// as long as the store is open. A second game would keep its own copy of the values in memory
// and write over the first's, so it gets no lock and does not save. The game that holds the
// lock removes the file as it lets go, so none is left behind; a game that locked a file just
// removed sees it is no longer the one of that name, and takes the lock anew.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // The lock's file beside `store`.
    static std::filesystem::path fileFor(const std::filesystem::path& store) { return store.string() + ".lock"; }
    // Why the store cannot be locked for writing, or nothing once it is.
    std::optional<std::string> take(const std::filesystem::path& store);
    void release();

private:
    std::optional<std::string> tryOnce(bool& again);

    std::string file_;
    int fd_ = -1;
};

}  // namespace furrow
