/*
 * Checks that a SQLite database in WAL mode has each commit readable in its log at once, and that
 * its file is whole after many checkpoints. The fixture's db_ stays open as the writer while
 * valueIn opens a fresh connection for each look, so it sees what is in the files and not what the
 * writer holds in memory. Each put is a commit of its own, as no transaction is open around it.
 */
#include "engine/store/FrameJoiningVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"
#include "tests/TestSupport.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;

constexpr int kPage = 1024;
constexpr int kLogHeader = 32;
// SQLite's log is a header of 32 bytes and then frames, each a header of 24 bytes and one page:
// 1048 bytes here.
constexpr int kFrame = 24 + kPage;

std::string valueIn(const fs::path& file, SqliteDatabase::Mode mode, int key) {
    SqliteDatabase db(file, mode);
    SqliteStatement select(db, "SELECT value FROM t WHERE key = ?1");
    select.bind(1, key);
    return select.step() ? std::string(select.columnText(0)) : "(none)";
}

void put(SqliteDatabase& db, int key, const std::string& value) {
    SqliteStatement upsert(
        db, "INSERT INTO t(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    upsert.bind(1, key);
    upsert.bind(2, value);
    upsert.step();
}

class FrameJoiningVfsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The page size has to be set first: it cannot change once the database is in WAL mode,
        // and kFrame counts on it.
        db_.exec(("PRAGMA page_size = " + std::to_string(kPage)).c_str());
        db_.exec(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA locking_mode = EXCLUSIVE;"
            "CREATE TABLE t(key INTEGER PRIMARY KEY, value TEXT NOT NULL)");
    }
    test::TempDir dir_;
    fs::path file_ = dir_ / "joined.sqlite";
    SqliteDatabase db_{file_};
};

// What is committed must be in the log file when the commit returns, for a reader that shares
// nothing with the writer: a frame's header held back would leave it unreadable.
TEST_F(FrameJoiningVfsTest, EveryCommitIsWhollyInTheLogWhenItReturns) {
    // At 1024 bytes a page, 70000 characters spill over some 69 pages, so that one commit writes
    // many frames.
    const struct {
        int key;
        std::string value;
    } commits[] = {
        {1, "short"}, {2, std::string(5000, 'b')}, {1, "changed"}, {3, std::string(70000, 'c')}, {2, "small again"}};
    for (const auto& c : commits) {
        SCOPED_TRACE(c.key);
        put(db_, c.key, c.value);
        const auto logSize = static_cast<std::intmax_t>(fs::file_size(fs::path(file_.string() + "-wal")));
        EXPECT_EQ((logSize - kLogHeader) % kFrame, 0) << "whole frames only: " << logSize << " bytes";
        EXPECT_EQ(valueIn(file_, SqliteDatabase::Mode::ReadOnly, c.key), c.value);
    }
}

// Checkpoints read and write through the layer too: after many, the file on its own is whole.
TEST_F(FrameJoiningVfsTest, CheckpointsLeaveAWholeFileThatPlainSqliteReads) {
    // A checkpoint is due once the log holds 8 pages, so many run among the 300 writes.
    db_.exec("PRAGMA wal_autocheckpoint = 8");
    for (int i = 0; i < 300; ++i)
        put(db_, i % 17, "value " + std::to_string(i) + std::string(static_cast<size_t>(i * 7 % 900), 'x'));
    // TRUNCATE copies the rest of the log into the database and cuts the log to nothing, so the
    // file must now hold everything.
    db_.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    EXPECT_EQ(fs::file_size(fs::path(file_.string() + "-wal")), 0u);
    SqliteDatabase plain(file_, SqliteDatabase::Mode::Snapshot);
    SqliteStatement check(plain, "PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.columnText(0), "ok");
    // The last 17 writes, 283 to 299, touch each key once and so hold the final values: 283 went
    // to key 11 with 1981 % 900 = 181 x's.
    for (int i = 300 - 17; i < 300; ++i)
        EXPECT_EQ(valueIn(file_, SqliteDatabase::Mode::Snapshot, i % 17),
                  "value " + std::to_string(i) + std::string(static_cast<size_t>(i * 7 % 900), 'x'));
}

}  // namespace
}  // namespace furrow
