#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace furrow {

// The files of a store on the disk: the store itself and the companions SQLite keeps beside it,
// and the places that damaged or foreign ones are kept in, never deleted.
class StoreFiles {
public:
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    // A store of preferences is a few pages; a file far larger is not one, and is not read.
    static constexpr std::uintmax_t kMostBytes = 64 << 20;

    static std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix);
    // The store's write-ahead log beside it ("-wal").
    static std::filesystem::path logOf(const std::filesystem::path& file) { return withSuffix(file, "-wal"); }
    // Why the store or a companion cannot be opened as a file (a named pipe, a device, a folder
    // in its place: reading one could wait or run for ever); nothing when they are files or absent.
    static std::optional<std::string> inTheWay(const std::filesystem::path& file);
    // Why the store and its log are too large to be a store; nothing when they are not.
    static std::optional<std::string> tooLarge(const std::filesystem::path& file);

    // Moves the store and its companions to "<file>.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3",
    // ... where an earlier one took that name); returns it. Throws filesystem_error.
    static std::filesystem::path moveAside(const std::filesystem::path& file);
    // Copies the store and its log, as they are, to such a name; returns it.
    static std::filesystem::path copyAside(const std::filesystem::path& file);
    // Moves the store's log alone to such a name with "-wal" after it; returns it.
    static std::filesystem::path moveLogAside(const std::filesystem::path& file);
};

}  // namespace furrow
