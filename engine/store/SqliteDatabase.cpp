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

// A save file may come from anyone (players share them): SQLite is told to trust nothing in it.
// No view or trigger runs, no function in its schema is trusted, no write may damage the file
// itself, and no string, row or statement may grow past what a store of preferences needs.
int defend(sqlite3* db) {
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                             SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION}) {
        if (const int rc = sqlite3_db_config(db, option, 0, nullptr); rc != SQLITE_OK) return rc;
    }
    if (const int rc = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr); rc != SQLITE_OK) return rc;
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, SqliteDatabase::kMostBytes);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 64 * 1024);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 64);
    sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, 64);
    sqlite3_limit(db, SQLITE_LIMIT_COMPOUND_SELECT, 4);
    sqlite3_limit(db, SQLITE_LIMIT_FUNCTION_ARG, 8);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 1);  // the one VACUUM makes
    sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 64);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
    return sqlite3_exec(db, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr);
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) {
    int rc = SQLITE_OK;
    switch (mode) {
        case Mode::ReadWrite:
            rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 FrameJoiningVfs::name());
            break;
        case Mode::ReadOnly: rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, "unix-none"); break;
        case Mode::Snapshot:
            rc = sqlite3_open_v2(snapshotUri(file).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            break;
    }
    // Without locks there is no shared index of the log: SQLite builds its own in memory.
    if (rc == SQLITE_OK) rc = defend(db_);
    if (rc == SQLITE_OK && mode == Mode::ReadOnly)
        rc = sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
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

void SqliteDatabase::execIgnoringErrors(const char* sql) noexcept { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

void SqliteDatabase::setCheckpointOnClose(bool enabled) {
    // The option is a negative one, so enabling the checkpoint passes 0.
    const int rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

void SqliteDatabase::fail(int code) const { throw SqliteError(code, sqlite3_errmsg(db_)); }

}  // namespace furrow
