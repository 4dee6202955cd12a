#include "engine/store/WalOwnership.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A game that writes `level` and dies before it closes the store: the files it leaves, a log
// beside the store among them.
void crashAfterWriting(const fs::path& file, int level) {
    const pid_t child = ::fork();
    if (child == 0) {
        auto* store = new PreferenceStore(file, nullptr);
        store->setInt("Level", level);
        store->setString("Proof", "from a run that died");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

// A store closed as a game closes it, twice: the second run's log is the first to be stamped
// (the first run's went into an empty file).
void playTwice(const fs::path& file, int level) {
    PreferenceStore(file, nullptr).setInt("Level", level);
    PreferenceStore(file, nullptr).setInt("UnlockedLevel", level);
}

std::string wal(const fs::path& file) { return file.string() + "-wal"; }

class WalOwnershipTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> open() {
        return std::make_unique<PreferenceStore>(file_, [this](const std::string& line) { log_.push_back(line); });
    }
    // The logs set aside beside the store.
    std::vector<fs::path> setAside() const {
        static const std::regex name(R"(prefs\.sqlite\.damaged-\d{8}-\d{6}(-\d+)?-wal)");
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(file_.parent_path()))
            if (std::regex_match(e.path().filename().string(), name)) found.push_back(e.path());
        return found;
    }
    test::TempDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
    std::vector<std::string> log_;
};

TEST_F(WalOwnershipTest, TheStoresOwnLogIsReplayedAfterACrash) {
    playTwice(file_, 1);
    crashAfterWriting(file_, 6);
    ASSERT_TRUE(fs::exists(wal(file_)));
    EXPECT_EQ(WalOwnership::check(file_), WalOwnership::Verdict::Belongs);
    EXPECT_EQ(open()->getInt("Level"), 6);
    EXPECT_TRUE(log_.empty()) << log_[0];
    EXPECT_TRUE(setAside().empty());
}

TEST_F(WalOwnershipTest, AnotherStoresLogIsSetAsideAndTheStoreOpensAsItWas) {
    playTwice(file_, 2);
    const fs::path other = dir_ / "other" / "prefs.sqlite";
    playTwice(other, 8);
    crashAfterWriting(other, 9);
    fs::copy_file(wal(other), wal(file_));
    EXPECT_EQ(WalOwnership::check(file_), WalOwnership::Verdict::Foreign);

    auto store = open();
    EXPECT_EQ(store->toJson(), R"({"Level":2,"UnlockedLevel":2})");
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::readFile(aside[0]), test::readFile(wal(other))) << "the log set aside is the one found";
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "prefs store " + file_.string() + ": the log beside it is not its own; moved it aside to " +
                           aside[0].string() + "; the store opens as it was at its last save");
    EXPECT_THAT(store->notice(), HasSubstr(aside[0].string()));
    store->setInt("Level", 3);
    store.reset();
    EXPECT_EQ(open()->getInt("Level"), 3);
}

// A player restores a backup of the store over it while the log of a run that died is still
// beside it: the backup opens as it was.
TEST_F(WalOwnershipTest, ABackupCopiedOverAStoreWithALeftoverLogOpensAsTheBackup) {
    playTwice(file_, 4);
    const fs::path backup = dir_ / "backup.sqlite";
    fs::copy_file(file_, backup);
    PreferenceStore(file_, nullptr).setInt("Level", 5);
    crashAfterWriting(file_, 6);
    fs::copy_file(backup, file_, fs::copy_options::overwrite_existing);

    EXPECT_EQ(open()->toJson(), R"({"Level":4,"UnlockedLevel":4})");
    EXPECT_EQ(setAside().size(), 1u);
}

// A run that dies after the store was stamped for a new log but before the log's header was
// written leaves the log before it, all of whose pages are in the file: it still belongs.
TEST_F(WalOwnershipTest, ARunThatDiesAsItsLogStartsAfreshKeepsTheLogBefore) {
    playTwice(file_, 1);
    crashAfterWriting(file_, 7);
    const std::string log = test::readFile(wal(file_));
    std::string store = test::readFile(file_);
    const auto next = [](std::string bytes, size_t at) {
        for (size_t i = at + 4; i-- > at;)
            if (++reinterpret_cast<unsigned char&>(bytes[i]) != 0) break;
        return bytes;
    };
    std::string stamp = next(next(log.substr(12, 20), 0), 4);  // the sequence number and the first salt, each one on
    stamp.replace(8, 12, "another salt");
    store.replace(1024 - 20, 20, stamp);
    test::writeFile(file_, store);

    EXPECT_EQ(WalOwnership::check(file_), WalOwnership::Verdict::Belongs);
    EXPECT_EQ(open()->getInt("Level"), 7);
    EXPECT_TRUE(setAside().empty());
}

// A store as made before stamps: no bytes kept for one, never opened by the game since.
void unstamped(const fs::path& file, int keys) {
    fs::create_directories(file.parent_path());
    const std::string fresh =
        "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL;"
        "CREATE TABLE prefs(  key TEXT PRIMARY KEY NOT NULL,  type INTEGER NOT NULL,  value ANY NOT NULL) "
        "STRICT, WITHOUT ROWID; PRAGMA application_id = 1179800151; PRAGMA user_version = 1;";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, fresh.c_str(), nullptr, nullptr, nullptr);
    for (int i = 0; i < keys; ++i) {
        const std::string row = "INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 3, '" +
                                std::string(200, 'a') + "')";
        sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

// A game from before stamps that writes `level` and dies.
void crashBeforeStamps(const fs::path& file, int level) {
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const std::string write = "INSERT INTO prefs VALUES('Level', 1, " + std::to_string(level) + ")";
        sqlite3_exec(db, write.c_str(), nullptr, nullptr, nullptr);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

// Its log is trusted as before; from its first run in the game on, it knows its own.
TEST_F(WalOwnershipTest, AStoreMadeBeforeStampsIsStampedAtItsFirstRun) {
    unstamped(file_, 1);
    crashBeforeStamps(file_, 3);
    ASSERT_TRUE(fs::exists(wal(file_)));
    EXPECT_EQ(WalOwnership::check(file_), WalOwnership::Verdict::Unknown);
    EXPECT_EQ(open()->getInt("Level"), 3) << "its own log is replayed";
    crashAfterWriting(file_, 4);
    EXPECT_EQ(WalOwnership::check(file_), WalOwnership::Verdict::Belongs);
    EXPECT_EQ(open()->toJson(),
              R"({"Level":4,"Proof":"from a run that died","key0":")" + std::string(200, 'a') + "\"}");
    EXPECT_TRUE(log_.empty());
}

// Where a store has no stamp, a log whose pages do not fit it is only found by what it does to
// the file: then the file alone is tried, and opens as it was, the log set aside.
TEST_F(WalOwnershipTest, ALogThatDoesNotFitAStoreWithoutAStampIsSetAside) {
    unstamped(file_, 300);
    const fs::path small = dir_ / "small" / "prefs.sqlite";
    unstamped(small, 1);
    crashAfterWriting(small, 9);
    fs::copy_file(wal(small), wal(file_));
    EXPECT_EQ(WalOwnership::check(file_), WalOwnership::Verdict::Unknown);

    const auto store = open();
    EXPECT_EQ(store->getString("key299"), std::string(200, 'a'));
    EXPECT_EQ(store->getInt("Level"), 0);
    EXPECT_EQ(setAside().size(), 1u);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], HasSubstr("does not fit the log beside it ("));
    EXPECT_THAT(store->notice(), HasSubstr("it opens as it was last saved"));
}

}  // namespace
}  // namespace furrow
