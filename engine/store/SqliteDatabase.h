#pragma once
#include <filesystem>

struct sqlite3;

namespace furrow {

// One open SQLite connection. Every failure is thrown as SqliteError.
class SqliteDatabase {
public:
    // Opens the file read-write, creating it if missing.
    explicit SqliteDatabase(const std::filesystem::path& file);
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
