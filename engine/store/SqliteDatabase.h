#pragma once
#include <filesystem>

struct sqlite3;

namespace furrow {

// One open SQLite connection, opened defensively: it runs no view or trigger and trusts no
// schema, and its strings and rows are limited. Every failure is thrown as SqliteError.
class SqliteDatabase {
public:
    // The longest string or row a connection reads or writes.
    static constexpr int kMostBytes = 8 << 20;
    // ReadWrite creates the file if missing. ReadOnly reads the file and its log without taking
    // a lock (the game that writes the store holds its locks for the whole run) and never
    // changes them. Snapshot reads the file alone, as it is, ignoring its log.
    enum class Mode { ReadWrite, ReadOnly, Snapshot };
    // Opens the file.
    explicit SqliteDatabase(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs one or more statements that return no rows.
    void exec(const char* sql);
    // Like exec, but a failure is ignored; for cleanup that may find nothing to clean.
    void execIgnoringErrors(const char* sql) noexcept;
    // SQLite checkpoints and deletes the -wal and -shm files when it closes; a file under
    // suspicion must keep them exactly as found.
    void setCheckpointOnClose(bool enabled);
    // Throws the connection's last error under `code`.
    [[noreturn]] void fail(int code) const;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace furrow
