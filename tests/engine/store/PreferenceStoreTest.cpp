/*
 * Drives a key-value store kept in an SQLite file the way a game would, then checks both what the
 * store reads back and what is on the disk. The fixture opens stores on one path in a temporary
 * folder, gathers their log lines in a shared list, and can copy the files of an open store to see
 * what is committed at that moment. Tables of cases feed one test body each for type changes,
 * damaged files and unwritable paths. A living store locks its path, so a test has to destroy one
 * store before it opens the next, unless the second is meant to be refused.
 */
#include "engine/store/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <thread>

#include "engine/store/FloatBits.h"
#include "tests/TestSupport.h"
#include "tests/Unprivileged.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A file that cannot be opened reads as an empty string, not as an error: the iterator of a failed
// stream is at its end from the start.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content of an existing file but makes no folders, so the parent has to exist.
// The stream is a temporary, so the bytes are flushed and the file closed before this returns.
void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The seed is fixed, so the bytes are the same in every run and a shorter result is the beginning
// of a longer one. The cast keeps the low eight bits of each number drawn.
std::string randomBytes(size_t count) {
    std::mt19937 random(12345);
    std::string bytes(count, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// Runs SQL on a file with SQLite directly, as another program (or a broken disk) would.
void rawSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // The message is set only when the SQL fails, so a null pointer has to be kept out of the
    // stream. Freeing null afterwards is harmless in SQLite.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    // Closing the last connection to a file in WAL mode folds the log into the file, so the tests
    // then find the change in the main file itself.
    sqlite3_close(db);
}

// Every test has a folder of its own, which no other test (nor another test process) removes.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Makes a new store on the same path at each call, and all of them append to log_, so a count
    // of its lines covers every open so far in the test. The callback holds a pointer to the
    // fixture, so the store must not outlive it.
    std::unique_ptr<PreferenceStore> open() {
        return std::make_unique<PreferenceStore>(file_, [this](const std::string& line) { log_.push_back(line); });
    }

    // What a crash at this moment would leave: a copy of the store's files as they are on the
    // disk now, opened as a store.
    std::unique_ptr<PreferenceStore> onDisk() {
        // The counter gives every snapshot a folder of its own. The copy therefore never meets an
        // existing file, which copy_file would refuse with an exception, and the opened copy does
        // not compete for the lock of the store under test.
        const fs::path copy = folder_ / "on-disk" / std::to_string(copies_++) / "prefs.sqlite";
        fs::create_directories(copy.parent_path());
        fs::copy_file(file_, copy);
        // Recent commits may still be in the -wal file alone, so a copy without it would miss
        // them. The -shm file can stay behind, because SQLite rebuilds that index from the log.
        if (fs::exists(file_.string() + "-wal")) fs::copy_file(file_.string() + "-wal", copy.string() + "-wal");
        return std::make_unique<PreferenceStore>(copy, nullptr);
    }

    // The moved-aside store files next to the store (without their -wal and -shm), by name.
    std::vector<fs::path> damagedFiles() const {
        // The whole name has to match, which keeps out the -wal and -shm companions. The optional
        // number at the end belongs to a file moved aside when the name with that second was
        // already taken.
        static const std::regex name(R"(prefs\.sqlite\.damaged-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
            if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
        }
        // A directory is listed in no particular order, so sorting makes moved[0] and copies[0]
        // predictable.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Members are initialised in the order they are declared: folder_ reads dir_, and file_ reads
    // folder_, so these must not be reordered.
    test::TempDir dir_;
    int copies_ = 0;
    fs::path folder_ = dir_.path();
    // The "save" folder is not made here, so open() also shows that the store creates missing
    // folders. A test that plants a file first has to create the folder itself.
    fs::path file_ = folder_ / "save" / "prefs.sqlite";
    std::vector<std::string> log_;
};

// Reading an absent key is no error and leaves no log line, and reads do not add the key. Opening
// alone is enough to create the file.
TEST_F(PreferenceStoreTest, AbsentKeysReadTheirTypesDefault) {
    auto store = open();
    EXPECT_EQ(store->getInt("Level"), 0);
    EXPECT_EQ(store->getFloat("Rotatespeed"), 0.0f);
    EXPECT_EQ(store->getString("GameOver"), "");
    EXPECT_FALSE(store->hasKey("Level"));
    EXPECT_EQ(store->toJson(), "{}");
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(store->notice(), "");
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(PreferenceStoreTest, KeysAreCaseSensitive) {
    auto store = open();
    store->setInt("Level", 3);
    EXPECT_EQ(store->getInt("level"), 0);
    EXPECT_FALSE(store->hasKey("level"));
    store->setInt("level", 7);
    EXPECT_EQ(store->getInt("Level"), 3);
    EXPECT_EQ(store->getInt("level"), 7);
}

// "Time" is an int for the result screen and a string for the free-cash offer: the last write
// decides the type, and reads of the other types give their defaults, also after a reopen.
struct ReplaceCase {
    // Doubles as the end of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    std::function<void(PreferenceStore&)> write;
    // What each getter must return after the write: the written value for the matching type, and
    // the default for the other two.
    int32_t asInt;
    float asFloat;
    std::string asString;
};
// googletest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class PreferenceStoreTypeTest : public PreferenceStoreTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(PreferenceStoreTypeTest, LastWriteDecidesTheType) {
    const auto& c = GetParam();
    // Takes the store as a parameter so that the same expectations run on the live store and again
    // on one reopened from the file.
    auto check = [&](const PreferenceStore& store) {
        EXPECT_EQ(store.getInt("Time"), c.asInt);
        EXPECT_EQ(store.getFloat("Time"), c.asFloat);
        EXPECT_EQ(store.getString("Time"), c.asString);
        EXPECT_TRUE(store.hasKey("Time"));
    };
    {
        auto store = open();
        // The key goes through all three types before the case's own write, so that write always
        // has an older value to replace. In the Float case 9.5 gives way to 1.25 of the same type;
        // in the Int case a float gives way to 42.
        store->setInt("Time", 55);
        store->setString("Time", "638712345678901234");
        store->setFloat("Time", 9.5f);
        c.write(*store);
        check(*store);
    }
    // The first store was closed at the end of the block above, so this one gets the lock and
    // reads from the file.
    check(*open());
}

// Values are not converted between types: the string "42" reads as int 0, not 42. With the empty
// string all three getters return what an absent key would give, so hasKey alone tells the two
// apart.
INSTANTIATE_TEST_SUITE_P(
    Types, PreferenceStoreTypeTest,
    ::testing::Values(ReplaceCase{"Int", [](PreferenceStore& s) { s.setInt("Time", 42); }, 42, 0.0f, ""},
                      ReplaceCase{"Float", [](PreferenceStore& s) { s.setFloat("Time", 1.25f); }, 0, 1.25f, ""},
                      ReplaceCase{"String", [](PreferenceStore& s) { s.setString("Time", "42"); }, 0, 0.0f, "42"},
                      ReplaceCase{"EmptyString", [](PreferenceStore& s) { s.setString("Time", ""); }, 0, 0.0f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, FloatsKeepEveryBitAcrossReopen) {
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       -123.456f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    auto key = [](size_t i) { return "f" + std::to_string(i); };
    {
        auto store = open();
        for (size_t i = 0; i < floats.size(); ++i) store->setFloat(key(i), floats[i]);
    }
    auto store = open();
    for (size_t i = 0; i < floats.size(); ++i) {
        // Bits are compared because == would fail for NaN, which is unequal to itself, and would
        // pass if -0.0 came back as 0.0.
        EXPECT_EQ(floatBits(store->getFloat(key(i))), floatBits(floats[i])) << floats[i];
    }
}

TEST_F(PreferenceStoreTest, EveryWriteOutsideAFrameIsOnTheDiskWhenItReturns) {
    // The length is given because the text holds a NUL, at which a plain C string would end. The
    // 14 bytes are two for Ä, three for "hre", a space, three for the quoted x, the line break,
    // the NUL and three for "end".
    const std::string text("Ähre \"x\"\n\0end", 14);
    auto store = open();
    store->setInt("TotalEarning", std::numeric_limits<int32_t>::max());
    store->setInt("Debt", std::numeric_limits<int32_t>::min());
    // Twenty-one commits to one key: the copy must hold the last value, 21, and not an earlier
    // one.
    for (int32_t level = 1; level <= 21; ++level) store->setInt("Level", level);
    store->setFloat("Rotatespeed", -0.75f);
    store->setString("GameOver", text);
    store->setString("Empty", "");

    auto disk = onDisk();  // while the store is still open
    EXPECT_EQ(disk->getInt("TotalEarning"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(disk->getInt("Debt"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(disk->getInt("Level"), 21);
    EXPECT_EQ(disk->getFloat("Rotatespeed"), -0.75f);
    EXPECT_EQ(disk->getString("GameOver"), text);
    EXPECT_TRUE(disk->hasKey("Empty"));
    EXPECT_EQ(disk->toJson(), store->toJson());
    EXPECT_TRUE(log_.empty());
}

// A frame's writes are read back at once and reach the disk together when it ends.
TEST_F(PreferenceStoreTest, AFramesWritesReachTheDiskTogetherWhenItEnds) {
    auto store = open();
    // Written outside a frame, so it is committed at once. It is the one value the copy may show
    // while the frame is held.
    store->setInt("Level", 1);
    store->holdWrites();
    store->setInt("Level", 2);
    store->setString("GameOver", "LevelComplete");
    store->setFloat("Rotatespeed", 3.5f);
    EXPECT_EQ(store->getInt("Level"), 2);
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_EQ(onDisk()->toJson(), R"({"Level":1})") << "nothing of the frame under way is on the disk";
    // Measured while the frame's writes are still held, so the growth checked at the end comes
    // from two commits: the frame's and the later single write of Level 3.
    const auto walBefore = fs::file_size(file_.string() + "-wal");
    store->commit();
    EXPECT_EQ(onDisk()->toJson(), store->toJson());
    store->setInt("Level", 3);  // after the frame: at once
    EXPECT_EQ(onDisk()->getInt("Level"), 3);
    EXPECT_LT(fs::file_size(file_.string() + "-wal"), walBefore + 3 * 2048) << "one transaction, not three";
}

// The browser's copy of the store follows each commit that saved something, and only those.
TEST_F(PreferenceStoreTest, OnlyCommitsThatSaveSomethingAreCounted) {
    auto store = open();
    // Opening creates the file, but that does not count as a saved commit.
    EXPECT_EQ(store->savedCommits(), 0u);
    store->setInt("Level", 1);
    EXPECT_EQ(store->savedCommits(), 1u) << "a write outside a frame";
    store->holdWrites();
    store->setInt("Level", 2);
    store->setString("GameOver", "Crash");
    EXPECT_EQ(store->savedCommits(), 1u) << "held until the frame ends";
    store->commit();
    EXPECT_EQ(store->savedCommits(), 2u) << "the frame's writes, once";
    store->holdWrites();
    // Level already holds 2, so this commit has nothing to save and the count stays where it was.
    store->setInt("Level", 2);
    store->commit();
    EXPECT_EQ(store->savedCommits(), 2u) << "nothing changed, nothing saved";
    // The first store is still open and holds the lock, so this one works in memory: its write is
    // accepted but never counted.
    PreferenceStore secondGame(file_, nullptr);
    secondGame.setInt("Level", 5);
    EXPECT_EQ(secondGame.savedCommits(), 0u) << "a store kept in memory saves nothing";
}

// Writing the value a key holds writes nothing; a value of another type or other bits does.
TEST_F(PreferenceStoreTest, AnUnchangedValueIsNotWrittenAgain) {
    auto store = open();
    store->setInt("Level", 1);
    store->setFloat("Rotatespeed", 0.0f);
    store->setString("GameOver", "Crash");
    const fs::path wal = file_.string() + "-wal";
    // A commit appends to the log, so a size that stands still over the 300 repeated writes below
    // shows that none of them became a transaction.
    const auto size = fs::file_size(wal);
    for (int i = 0; i < 100; ++i) {
        store->setInt("Level", 1);
        store->setFloat("Rotatespeed", 0.0f);
        store->setString("GameOver", "Crash");
    }
    EXPECT_EQ(fs::file_size(wal), size);
    // Changes that a careless comparison would take for no change: -0.0 equals 0.0 under ==, the
    // float 1.0 is the same number as the int 1, and "crash" differs from "Crash" in case alone.
    const struct {
        const char* name;
        std::function<void(PreferenceStore&)> write;
    } changes[] = {
        {"negative zero", [](PreferenceStore& s) { s.setFloat("Rotatespeed", -0.0f); }},
        {"another type", [](PreferenceStore& s) { s.setFloat("Level", 1.0f); }},
        {"another text", [](PreferenceStore& s) { s.setString("GameOver", "crash"); }},
    };
    for (const auto& change : changes) {
        const auto before = fs::file_size(wal);
        change.write(*store);
        EXPECT_GT(fs::file_size(wal), before) << change.name;
    }
    // JSON does not show that Level is now a float, since 1.0 prints as 1; the growth of the log
    // above is what proves that write. The sign of -0 does show.
    EXPECT_EQ(onDisk()->toJson(), R"({"GameOver":"crash","Level":1,"Rotatespeed":-0})");
}

TEST_F(PreferenceStoreTest, ACrashLosesOnlyTheFrameUnderWay) {
    // The block runs in a child process, so its exit leaves the files as a killed game would, and
    // the child's locks go with it. No store may be open here beforehand, or the child would find
    // the path in use and save nothing.
    EXPECT_EXIT(
        {
            PreferenceStore store(file_, nullptr);
            store.setInt("UnlockedLevel", 4);
            store.holdWrites();  // a frame that ended
            store.setString("GameOver", "LevelComplete");
            store.commit();
            store.holdWrites();  // the frame under way
            store.setInt("UnlockedLevel", 5);
            store.setString("Lost", "x");
            std::_Exit(0);  // no destructor, no close: as if the game died here
        },
        ::testing::ExitedWithCode(0), "");
    auto store = open();
    EXPECT_EQ(store->getInt("UnlockedLevel"), 4);
    EXPECT_EQ(store->getString("GameOver"), "LevelComplete");
    EXPECT_FALSE(store->hasKey("Lost"));
}

TEST_F(PreferenceStoreTest, AnEmptyFileIsAFreshStore) {
    fs::create_directories(file_.parent_path());
    writeBytes(file_, "");
    // The temporary store is destroyed at the end of the statement, so it has closed and released
    // its lock before the next open().
    open()->setInt("Level", 2);
    EXPECT_EQ(open()->getInt("Level"), 2);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(damagedFiles().empty());
}

// Each case leaves a file at the store's path that must not be taken for a store.
struct DamageCase {
    const char* name;
    // Gets the store's path before its folder exists, so each case makes the folder itself or lets
    // a store do it.
    std::function<void(const fs::path&)> make;
    // Text that the log line must contain, which shows that the file was refused for the intended
    // cause and not for another.
    const char* reason;
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// Saves each value in a commit of its own and closes the store on return. With 300 keys of 100
// characters the data comes to over 30,000 bytes, enough pages for a case to cut the file in half
// or break one in the middle.
void makeStore(const fs::path& file, int keys) {
    PreferenceStore store(file, nullptr);
    for (int i = 0; i < keys; ++i) store.setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

class PreferenceStoreDamageTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PreferenceStoreDamageTest, IsMovedAsideUnchangedAndTheStoreStartsEmpty) {
    GetParam().make(file_);
    // Taken before the store opens the path, because afterwards a fresh store lies there.
    const std::string before = readBytes(file_);

    auto store = open();

    const auto moved = damagedFiles();
    ASSERT_EQ(moved.size(), 1u);
    // Stricter than damagedFiles(): with a single damaged file no name is taken yet, so no number
    // may follow the time.
    EXPECT_TRUE(std::regex_match(moved[0].filename().string(), std::regex(R"(prefs\.sqlite\.damaged-\d{8}-\d{6})")));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files, kilobytes of binary
    // data, on a failure.
    EXPECT_TRUE(readBytes(moved[0]) == before) << "the moved file differs from the damaged one";
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0].find("prefs store " + file_.string() + " was damaged ("), 0u) << log_[0];
    EXPECT_THAT(log_[0], HasSubstr(GetParam().reason));
    // The reason comes partly from SQLite's own messages, but the log entry must stay on one line.
    EXPECT_EQ(log_[0].find('\n'), std::string::npos);
    EXPECT_THAT(log_[0], HasSubstr("; moved aside to " + moved[0].string() + "; starting with empty preferences"));
    EXPECT_THAT(store->notice(), HasSubstr(moved[0].string()));
    EXPECT_EQ(store->toJson(), "{}");

    store->setInt("Level", 5);
    // The old store has to go first. In a bare assignment open() would run while the old store
    // still held the lock, and the new one would not save.
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("Level"), 5);
    EXPECT_EQ(store->notice(), "");
    // Damage is reported once: the replacement is a sound store, so opening it again adds no log
    // line, no notice and no second moved file.
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(damagedFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PreferenceStoreDamageTest,
    ::testing::Values(
        DamageCase{"RandomBytes",
                   [](const fs::path& f) {
                       // Writing a file does not create its folder, and no store has been opened
                       // yet to do so.
                       fs::create_directories(f.parent_path());
                       writeBytes(f, randomBytes(8192));
                   },
                   "file is not a database"},
        DamageCase{"ShortText",
                   [](const fs::path& f) {
                       fs::create_directories(f.parent_path());
                       writeBytes(f, "Level=3\n");
                   },
                   "file is not a database"},
        DamageCase{"TruncatedStore",
                   [](const fs::path& f) {
                       makeStore(f, 300);
                       // The first page with SQLite's header survives, so the file still passes
                       // for a database; the pages after the cut are what is missing.
                       fs::resize_file(f, fs::file_size(f) / 2);
                   },
                   "database disk image is malformed"},
        DamageCase{"BrokenPage",
                   [](const fs::path& f) {
                       makeStore(f, 300);
                       std::string bytes = readBytes(f);
                       // Pages here are 1024 bytes, so the third starts at 2048, and bytes 2068 to
                       // 2107 are overwritten. As many bytes go in as come out, so the file keeps
                       // its size and the damage shows up in the integrity check alone.
                       bytes.replace(2 * 1024 + 20, 40, 40, '\xab');  // cell pointers of the third page
                       writeBytes(f, bytes);
                   },
                   "integrity check failed: On tree page 3 cell"},
        DamageCase{"OtherProgramsDatabase",
                   [](const fs::path& f) {
                       fs::create_directories(f.parent_path());
                       // A sound database, but without the application_id that the hand-made
                       // schemas below set, so it is refused as someone else's and not as damaged.
                       rawSql(f, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
                   },
                   "another program's SQLite database"},
        DamageCase{"AViewInPlaceOfTheTable",
                   [](const fs::path& f) {
                       fs::create_directories(f.parent_path());
                       // The id and version are those of a real store, so the schema alone gives
                       // this away. The recursion has no end: reading prefs as if it were the
                       // table would never finish, so the schema must be checked before any row is
                       // read.
                       rawSql(f,
                              "CREATE VIEW prefs(key, type, value) AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
                              "SELECT n + 1 FROM r) SELECT 'k' || n, 1, n FROM r;"
                              "PRAGMA application_id = 1179800151; PRAGMA user_version = 1;");
                   },
                   "not the store's schema: it holds a view \"prefs\""},
        DamageCase{"ATriggerOnSaving",
                   [](const fs::path& f) {
                       makeStore(f, 3);
                       // Here the prefs table itself is the store's own, and what lies beside it
                       // is the trouble. With three keys, each updated row would add three blobs
                       // of 1,000,000 bytes to spill.
                       rawSql(f,
                              "CREATE TABLE spill(n); CREATE TRIGGER grow AFTER UPDATE ON prefs BEGIN "
                              "INSERT INTO spill SELECT randomblob(1000000) FROM prefs; END;");
                   },
                   "not the store's schema: it holds a table \"spill\", a trigger \"grow\" beside its table"},
        DamageCase{"ATableOfAnotherShape",
                   [](const fs::path& f) {
                       fs::create_directories(f.parent_path());
                       // The name and columns fit, but the extra CHECK would refuse values of five
                       // or more characters on saving. Comparing names alone would let this table
                       // through.
                       rawSql(f,
                              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY NOT "
                              "NULL, "
                              "CHECK (length(value) < 5)) STRICT, WITHOUT ROWID;"
                              "PRAGMA application_id = 1179800151; PRAGMA user_version = 1;");
                   },
                   "not the store's schema: it holds a table \"prefs\" of another shape"},
        DamageCase{"AnIndexBeside",
                   [](const fs::path& f) {
                       makeStore(f, 3);
                       rawSql(f, "CREATE INDEX byValue ON prefs(value)");
                   },
                   "not the store's schema: it holds a index \"byValue\" beside its table"},
        DamageCase{"NewerVersion",
                   [](const fs::path& f) {
                       makeStore(f, 1);
                       // A store written by a later version is set aside whole like a damaged one,
                       // not read on the chance that it fits.
                       rawSql(f, "PRAGMA user_version = 2");
                   },
                   "unknown store version 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, TheLogFilesOfADamagedStoreMoveWithIt) {
    fs::create_directories(file_.parent_path());
    writeBytes(file_, randomBytes(4096));
    // The contents are no real log; they are marks by which the test recognises the files after
    // the move.
    writeBytes(file_.string() + "-wal", "wal bytes");
    writeBytes(file_.string() + "-shm", "shm bytes");

    auto store = open();

    const auto moved = damagedFiles();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readBytes(moved[0].string() + "-wal"), "wal bytes");
    EXPECT_TRUE(fs::exists(moved[0].string() + "-shm"));  // only an index, which SQLite may rebuild
    // Holds both when the new store has written a log of its own and when there is none, since a
    // missing file reads as empty.
    EXPECT_NE(readBytes(file_.string() + "-wal"), "wal bytes") << "the old log was copied, not moved";
}

TEST_F(PreferenceStoreTest, ASecondDamageInTheSameSecondKeepsTheFirstMovedFile) {
    fs::create_directories(file_.parent_path());
    writeBytes(file_, "first");
    // The returned store is dropped at once, which closes it, so the next line can overwrite the
    // fresh file with a second damaged one.
    open();
    writeBytes(file_, "second");
    open();
    const auto moved = damagedFiles();
    ASSERT_EQ(moved.size(), 2u) << "both damaged files are kept, even if moved in different seconds";
    // The names carry the time to the second, so the second file usually needs a number after it.
    // Comparing sorted contents works whichever name each file got.
    std::vector<std::string> contents = {readBytes(moved[0]), readBytes(moved[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// Every file below `folder` with its bytes, but for the empty lock files that a store leaves.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension is tested first because file_size() throws on a folder; the short circuit
        // keeps folders away from it.
        const bool lock = entry.path().extension() == ".lock" && entry.file_size() == 0;
        if (entry.is_regular_file() && !lock) files[entry.path().string()] = readBytes(entry.path());
    }
    return files;
}

// Each case leaves the store's path unwritable; the store then keeps what it can read of the
// file in memory, says why, and changes no file.
struct UnwritableCase {
    const char* name;
    // Runs before the rights are given up, builds the obstacle and returns the path to open, which
    // need not exist.
    std::function<fs::path(const fs::path&)> make;  // from the test folder to the store path
    const char* reason;
    // The JSON expected straight after opening, before the test writes anything.
    const char* values;  // what the store reads
};
void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class PreferenceStoreUnwritableTest : public PreferenceStoreTest,
                                      public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(PreferenceStoreUnwritableTest, KeepsWhatItReadsInMemoryAndSaysWhy) {
    const UnwritableCase& c = GetParam();
    const fs::path folder = folder_ / "data";
    fs::create_directories(folder);
    const fs::path file = c.make(folder);
    test::handOver(folder_);
    // Permission bits do not hold root back, so the read-only cases would show nothing if the
    // store ran with root's rights. The body makes no googletest checks of its own; it gathers
    // what went wrong in one string, which is compared with the empty string outside.
    const std::string problems = test::unprivileged([&] {
        const auto before = filesBelow(folder_);
        std::vector<std::string> log;
        std::string found;
        {
            PreferenceStore store(file, [&](const std::string& line) { log.push_back(line); });
            if (store.saving()) found += "the store says it saves; ";
            if (store.toJson() != c.values) found += "reads " + store.toJson() + "; ";
            // One write outside a frame and one inside: both paths must keep their value readable
            // although neither can reach the disk.
            store.setInt("Level", 9);
            store.holdWrites();
            store.setString("GameOver", "Crash");
            store.commit();
            if (store.getInt("Level") != 9 || store.getString("GameOver") != "Crash")
                found += "lost a write in memory; ";
            const std::string line = "prefs store " + file.string() + " cannot be written (";
            // The size is tested first, so log[0] is not touched when nothing was logged. Exactly
            // one line is allowed, even after the writes above.
            if (log.size() != 1 || log[0].find(line) != 0 || log[0].find(c.reason) == std::string::npos ||
                !log[0].ends_with("); progress will not be saved in this run"))
                found += "log: " + (log.empty() ? std::string("none") : log[0]) + "; ";
            if (store.notice().find("Progress will not be saved: the save file " + file.string()) != 0 ||
                store.notice().find(c.reason) == std::string::npos)
                found += "notice: " + store.notice() + "; ";
        }
        // Runs after the store has been destroyed, so a file changed or left behind by closing
        // counts as well.
        if (filesBelow(folder_) != before) found += "a file changed; ";
        return found;
    });
    EXPECT_EQ(problems, "");
}

fs::path storeWithLevel(const fs::path& file) {
    // The temporary store closes at the end of the statement, so the value is in place before a
    // case takes away write permission.
    PreferenceStore(file, nullptr).setInt("Level", 4);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PreferenceStoreUnwritableTest,
    ::testing::Values(UnwritableCase{"FolderIsAFile",
                                     [](const fs::path& d) {
                                         // A regular file stands where the path needs a folder, so
                                         // the store's folder cannot be made.
                                         writeBytes(d / "blocker", "x");
                                         return d / "blocker" / "prefs.sqlite";
                                     },
                                     "cannot create folder", "{}"},
                      UnwritableCase{"FileIsAFolder",
                                     [](const fs::path& d) {
                                         fs::create_directories(d / "prefs.sqlite");
                                         return d / "prefs.sqlite";
                                     },
                                     "it is a folder, not a regular file", "{}"},
                      UnwritableCase{"ReadOnlyFolder",
                                     [](const fs::path& d) {
                                         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
                                         return d / "furrow" / "prefs.sqlite";
                                     },
                                     "cannot create folder", "{}"},
                      UnwritableCase{"ReadOnlyFolderWithAStore",
                                     [](const fs::path& d) {
                                         // The order matters: once the folder is read-only, the
                                         // store could no longer be created in it.
                                         storeWithLevel(d / "prefs.sqlite");
                                         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
                                         return d / "prefs.sqlite";
                                     },
                                     "cannot write to folder", R"({"Level":4})"},
                      UnwritableCase{"ReadOnlyFile",
                                     [](const fs::path& d) {
                                         storeWithLevel(d / "prefs.sqlite");
                                         // The folder stays writable here, so this covers the
                                         // file's own permission apart from the folder's.
                                         fs::permissions(d / "prefs.sqlite", fs::perms::owner_read);
                                         return d / "prefs.sqlite";
                                     },
                                     "the file is read-only", R"({"Level":4})"},
                      UnwritableCase{"DamagedInAReadOnlyFolder",
                                     [](const fs::path& d) {
                                         // Damaged and unwritable at once: the file cannot be
                                         // moved aside, so it stays as it is, the store starts
                                         // empty, and the reason given is the folder.
                                         writeBytes(d / "prefs.sqlite", randomBytes(4096));
                                         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
                                         return d / "prefs.sqlite";
                                     },
                                     "cannot write to folder", "{}"}),
    [](const auto& info) { return std::string(info.param.name); });

// One game at a time per store: a second one reads the first's progress but never writes, so
// it can neither lose its own writes when it dies nor write over the first's.
TEST_F(PreferenceStoreTest, ASecondGameOnTheStoreReadsItButNeverWrites) {
    auto first = open();
    first->setInt("TotalEarning", 300);
    // Both stores live in one process, so the lock has to keep apart two stores of the same
    // process as well as two programs.
    auto second = open();
    EXPECT_FALSE(second->saving());
    EXPECT_EQ(second->getInt("TotalEarning"), 300);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "prefs store " + file_.string() +
                           " cannot be written (another game is using it); progress will not be saved in this run");
    // Changes the second game's memory alone. Closing it must not save the 0 either, which the
    // copy below confirms by still showing 300.
    second->setInt("TotalEarning", 0);
    second.reset();
    first->setInt("Level", 2);
    EXPECT_EQ(onDisk()->toJson(), R"({"Level":2,"TotalEarning":300})");
    first.reset();
    EXPECT_TRUE(open()->saving()) << "the lock goes with the first game";
}

// The first game holds its file locks for the whole run and folds its log into the file now
// and then, starting the log afresh: the second still reads the latest progress.
TEST_F(PreferenceStoreTest, ASecondGameReadsTheLatestProgressAfterTheLogStartedAfresh) {
    auto first = open();
    const fs::path wal = file_.string() + "-wal";
    constexpr int kFrames = 3000;  // three times the log's length before it is folded in
    for (int frame = 1; frame <= kFrames; ++frame) {
        first->holdWrites();
        first->setInt("Frame", frame);
        first->commit();
    }
    // Each frame changes a value and so adds at least one 1024-byte page to the log. Without a
    // fresh start, 3000 frames would take at least 3,072,000 bytes; a smaller file proves that the
    // log was folded in on the way.
    ASSERT_LT(fs::file_size(wal), kFrames * 1024u) << "the log was never started afresh";
    auto second = open();
    EXPECT_FALSE(second->saving());
    EXPECT_EQ(second->getInt("Frame"), kFrames);
}

// The store and the folders it makes are the user's alone.
TEST_F(PreferenceStoreTest, FilesAndFoldersItMakesArePrivate) {
    // Two missing folders in a row, so that the one in between is checked and not just the last.
    file_ = folder_ / "a" / "b" / "prefs.sqlite";
    auto store = open();
    store->setInt("Level", 1);
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(folder_ / "a"), fs::perms::owner_all);
    EXPECT_EQ(mode(folder_ / "a" / "b"), fs::perms::owner_all);
    // The -wal and -shm files are there while a store is open and has written, so the check comes
    // after a write and before the store closes.
    for (const char* suffix : {"", "-wal", "-shm", ".lock"})
        EXPECT_EQ(mode(file_.string() + suffix), fs::perms::owner_read | fs::perms::owner_write) << suffix;
}

TEST_F(PreferenceStoreTest, JsonIsSortedTypedAndEscaped) {
    auto store = open();
    store->setString("GameOver", "Crash");
    store->setInt("Level", 3);
    store->setFloat("Rotatespeed", 0.5f);
    store->setFloat("Tenth", 0.1f);
    store->setFloat("Whole", 2.0f);
    store->setFloat("Broken", std::numeric_limits<float>::quiet_NaN());
    store->setInt("Debt", -40);
    store->setString("Quote\"Key", "back\\slash \"q\" \n\t\r\b\f \x01\x1f\x7f Ähre 🌾");
    store->setString("level", "lower case sorts after upper case");
    EXPECT_EQ(store->toJson(),
              R"({"Broken":null,"Debt":-40,"GameOver":"Crash","Level":3,)"
              R"("Quote\"Key":"back\\slash \"q\" \n\t\r\b\f \u0001\u001f)"
              "\x7f Ähre 🌾"
              R"(","Rotatespeed":0.5,"Tenth":0.1,"Whole":2,"level":"lower case sorts after upper case"})");
}

// Lowers the file size limit so that the store's next commit fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {  // EFBIG, not death
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Lowers just the soft limit. The hard limit stays, so the destructor may raise the soft
        // one again without special rights. The limit holds for the whole process, and thus for
        // every file the test writes meanwhile.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the signal handler returns, so there is no moment in which
        // a write past the limit could kill the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // The handler that was in place before, as returned by signal(), put back at the end.
    void (*handler_)(int);
    rlimit saved_{};
};

TEST_F(PreferenceStoreTest, AWriteThatCannotBeSavedIsKeptLoggedOnceAndRetriedAtAGentlePace) {
    auto store = open();
    store->setInt("Level", 1);
    const fs::path wal = file_.string() + "-wal";
    {
        // With the limit at the log's present size, nothing can be appended to it, so the next
        // commit fails.
        FileSizeLimit full(fs::file_size(wal));
        store->setInt("Level", 2);
        EXPECT_THAT(store->savingProblem(), HasSubstr("Progress is not being saved: the save file " + file_.string()));
        store->setInt("TotalEarning", 300);
        store->setString("GameOver", "Crash");
        EXPECT_EQ(store->getInt("Level"), 2);
        EXPECT_EQ(store->getInt("TotalEarning"), 300);
        EXPECT_EQ(store->getString("GameOver"), "Crash");
        // Three writes failed to reach the disk, but just the first is logged; the other two are
        // kept in memory quietly.
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_THAT(log_[0], HasSubstr("prefs store " + file_.string() + " could not save \"Level\" ("));
    }
    EXPECT_EQ(onDisk()->getInt("Level"), 1) << "the failed writes did reach the disk after all";
    // The disk has room again, but the wait since the failure is not over, so this value joins the
    // unsaved ones without an attempt to save. The copy then reads Vehicle as 0, the default of an
    // absent key.
    store->setInt("Vehicle", 1);
    EXPECT_EQ(log_.size(), 1u) << "tried again at once, not after a while";
    EXPECT_EQ(onDisk()->getInt("Vehicle"), 0);
    std::this_thread::sleep_for(SavePace::kFirstWait);
    // After the wait, it is a write that sets off the next attempt, and this one takes along
    // everything kept so far.
    store->setInt("Vehicle", 2);
    ASSERT_EQ(log_.size(), 2u);
    // Four keys, not five writes: Level, TotalEarning, GameOver and Vehicle, of which Vehicle was
    // set twice and counts once with its last value.
    EXPECT_EQ(log_[1], "prefs store " + file_.string() + " can save again; saved 4 values that were kept in memory");
    EXPECT_EQ(store->savingProblem(), "");

    auto reopened = onDisk();
    EXPECT_EQ(reopened->getInt("Level"), 2);
    EXPECT_EQ(reopened->getInt("TotalEarning"), 300);
    EXPECT_EQ(reopened->getString("GameOver"), "Crash");
    EXPECT_EQ(reopened->getInt("Vehicle"), 2);
}

// The log keeps the room its commits took: with no more room on the disk, the store folds it
// into the file and cuts it short, and saves in the room that gave.
TEST_F(PreferenceStoreTest, AStoreOutOfRoomMakesRoomByFoldingItsLogAndSavesEveryValue) {
    auto store = open();
    // The 200 commits go to just 20 keys, so the log grows with each while the values themselves
    // stay at 20 times 300, or 6000 bytes. That gap is the room that folding the log gives back.
    for (int i = 0; i < 200; ++i) store->setString("Filler" + std::to_string(i % 20), std::string(300, 'a' + i % 26));
    const fs::path wal = file_.string() + "-wal";
    FileSizeLimit full(fs::file_size(wal));
    store->holdWrites();
    for (int i = 0; i < 30; ++i) store->setInt("Key" + std::to_string(i), i);
    store->commit();
    // Makes sure that the frame really failed to save; otherwise the rest of the test would prove
    // nothing about making room.
    ASSERT_NE(store->savingProblem(), "") << "the log had room to spare";
    std::this_thread::sleep_for(SavePace::kFirstWait);
    store->setInt("Level", 7);
    EXPECT_EQ(store->savingProblem(), "");
    ASSERT_EQ(log_.size(), 2u);
    // The 30 keys of the held frame and Level make 31. The limit is still in force here, so they
    // were saved within the old size of the log.
    EXPECT_THAT(log_[1], HasSubstr("can save again; saved 31 values"));
    EXPECT_LT(fs::file_size(wal), 32u * 1024) << "the log was not cut short";
    auto reopened = onDisk();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(reopened->getInt("Key" + std::to_string(i)), i);
    EXPECT_EQ(reopened->getInt("Level"), 7);
}

TEST_F(PreferenceStoreTest, ValuesStillUnsavedAtCloseAreLogged) {
    auto store = open();
    store->setInt("Level", 1);
    {
        FileSizeLimit full(100);  // not even the log's first page, nor the file's second
        store->setInt("Level", 2);
        store->setInt("TotalEarning", 300);
        // Closed while the limit still holds, so a last attempt to save cannot succeed and the two
        // values, Level and TotalEarning, are lost.
        store.reset();
    }
    // The first line reports the failed save, the second the loss at closing.
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_THAT(log_[1], HasSubstr("prefs store " + file_.string() + " closed with 2 unsaved values ("));
    EXPECT_EQ(open()->getInt("Level"), 1);
}

// One bad row costs only itself: every key that reads stays, the bad ones are named and
// dropped, and the file as it was is kept aside, bad rows and all.
TEST_F(PreferenceStoreTest, ARowThatCannotBeReadCostsOnlyItsOwnKey) {
    {
        auto store = open();
        store->setInt("Level", 3);
        store->setInt("TotalEarning", 250);
        store->setString("GameOver", "Crash");
    }
    // Five ways to be unreadable: text under code 1, a number beyond the int32 maximum of
    // 2147483647, a blob under code 3, the unknown code 9, and a real number under code 2.
    rawSql(file_,
           "INSERT INTO prefs VALUES('Vehicle', 1, 'three'), ('UnlockedLevel', 1, 99999999999), "
           "('Tilt', 3, x'0102'), ('Odd', 9, 1), ('Rotatespeed', 2, 1.5)");
    auto store = open();
    EXPECT_EQ(store->toJson(), R"({"GameOver":"Crash","Level":3,"TotalEarning":250})");
    const auto copies = damagedFiles();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(log_.size(), 1u);
    // The keys are named in sorted order, not in the order they were inserted, and each comes with
    // its own reason.
    EXPECT_EQ(
        log_[0],
        "prefs store " + file_.string() +
            ": dropped 5 keys that could not be read: \"Odd\" (unknown type code 9), \"Rotatespeed\" (a value that "
            "does not fit its type code 2), \"Tilt\" (a value that does not fit its type code 3), \"UnlockedLevel\" "
            "(a value that does not fit its type code 1), \"Vehicle\" (a value that does not fit its type code 1); "
            "the file as it was is kept as " +
            copies[0].string());
    EXPECT_THAT(store->notice(),
                HasSubstr("Some saved values could not be read and were reset. The old file was kept as " +
                          copies[0].string()));
    // Read with SQLite directly, because a PreferenceStore would drop the bad rows from the copy
    // as well.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copies[0].c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // Three good rows and five bad ones.
    EXPECT_EQ(sqlite3_column_int(count, 0), 8) << "the copy keeps the good rows and the bad";
    // The statement has to be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(count);
    sqlite3_close(db);

    store->setInt("Vehicle", 2);
    store.reset();
    // Emptied so that the check below speaks for the reopening alone: the bad rows are gone from
    // the file, so there is nothing left to report and no second copy to keep.
    log_.clear();
    EXPECT_EQ(open()->toJson(), R"({"GameOver":"Crash","Level":3,"TotalEarning":250,"Vehicle":2})");
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(damagedFiles().size(), 1u);
}

}  // namespace
}  // namespace furrow
