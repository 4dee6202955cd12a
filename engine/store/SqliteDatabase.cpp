/*
 * Opens one SQLite connection in one of three modes and turns failing result codes into
 * SqliteError. The constructor either leaves an open handle or throws with the handle closed
 * again, so the other methods use db_ without checking it. The error text lives on the connection,
 * so fail() has to run before another call on it replaces the text.
 */
#include "engine/store/SqliteDatabase.h"

#include "engine/store/FrameJoiningVfs.h"
#include "engine/store/SqliteError.h"

#include <string>

namespace furrow {

namespace {
// Long enough to ride out another process's commit, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 200;

// "file:" URIs take %, ? and # escaped.
std::string snapshotUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // An unescaped '?' would end the path and start the query: "a?b" has to become "a%3Fb",
        // '?' being 0x3F, whose halves pick '3' and 'F'.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) {
    int rc = SQLITE_OK;
    switch (mode) {
        case Mode::ReadWrite: rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FrameJoiningVfs::name());
            break;
        case Mode::ReadOnly: rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, "unix-none"); break;
        case Mode::Snapshot:
            rc = sqlite3_open_v2(snapshotUri(file).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            break;
    }
    // Without locks there is no shared index of the log: SQLite builds its own in memory.
    if (rc == SQLITE_OK && mode == Mode::ReadOnly) rc = sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open normally still yields a handle, which holds the message and must be closed
        // here, as no destructor runs after a constructor throws. The message is copied before the
        // close frees it.
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

// SQLite refuses to close a connection with unfinalized statements, so they must be destroyed
// first.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::exec(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

void SqliteDatabase::execIgnoringErrors(const char* sql) noexcept {
    sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

void SqliteDatabase::setCheckpointOnClose(bool enabled) {
    // The option is a negative one, so enabling the checkpoint passes 0.
    const int rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

void SqliteDatabase::fail(int code) const { throw SqliteError(code, sqlite3_errmsg(db_)); }

}  // namespace furrow
