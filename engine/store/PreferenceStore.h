#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/store/Preferences.h"
#include "engine/store/SavePace.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/StoreLock.h"

namespace furrow {

class SqliteStatement;

// The preferences in one SQLite file. Reads are served from memory; writes go to SQLite (WAL),
// in batches: see holdWrites().
class PreferenceStore final : public Preferences {
public:
    using Logger = std::function<void(const std::string&)>;

    // Opens or creates the store file (creating its folders, private to the user). A file that
    // is not a valid store (not an SQLite file of ours, a schema other than the store's own, a
    // damaged page) is moved aside to "<file>.damaged-YYYYMMDD-HHMMSS" (its -wal/-shm too),
    // reported through `log`, and the store starts empty; nothing is ever silently erased. A
    // store whose rows read but for a few keeps the good ones: a copy of the file as it was is
    // kept under such a name, and the bad keys are named and dropped. A log (-wal) left beside
    // the file that is not its own (another store's; the store's own from before a backup was
    // copied over it) is moved aside under such a name, and the file opens as it is.
    // A store that cannot be written (a read-only folder or file, another game using it, a
    // damaged file that cannot be moved aside) keeps the values it can read for this run, in
    // memory only; it says why through `log`, and notice() tells the player. One that is not a
    // file at all (a named pipe, a device) is not read either.
    PreferenceStore(std::filesystem::path file, Logger log);
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int32_t getInt(std::string_view key) const override;
    float getFloat(std::string_view key) const override;
    const std::string& getString(std::string_view key) const override;
    bool hasKey(std::string_view key) const override;

    // A write of the value the key already holds writes nothing. A write that cannot be saved
    // (a full disk) keeps its value for this run; the store says so once, and savingProblem()
    // says why until it can save again. Later commits try again at a gentle pace, first making
    // room by folding the log into the file and cutting it short, and save every value kept.
    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    // Writes from holdWrites() to commit() (the game's frame) are read back at once and committed
    // together in one transaction, so a crash loses at most the writes of the frame under way;
    // any other write is committed at once.
    void holdWrites() { holding_ = true; }
    void commit();
    // Commits what is left, logs what cannot be saved, and closes the file; later writes stay in
    // memory and nothing more is logged. The destructor closes a store not closed yet.
    void close();

    // The whole store as one JSON object, keys sorted.
    std::string toJson() const;
    // What the player is told about the store (a damaged file moved aside, progress that will not
    // be saved), empty when all is well; the client shows it on screen.
    const std::string& notice() const { return notice_; }
    // False when the store keeps its values in memory only.
    bool saving() const { return db_ != nullptr; }
    // While the values written cannot be saved: what the player is told; else empty.
    const std::string& savingProblem() const { return savingProblem_; }
    const std::filesystem::path& file() const { return file_; }
    // How many commits have saved writes to the file since it was opened.
    std::uint64_t savedCommits() const { return savedCommits_; }

private:
    // The alternatives are in the order of the type codes saved in the file (1, 2, 3).
    using Value = std::variant<int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    struct BadRow {
        std::string key;
        std::string why;
    };

    std::optional<std::string> openForWriting();
    std::optional<std::string> openAndRecover();
    void setForeignLogAside();
    bool onlyTheLogIsDamaged();
    void dropBadRows();
    std::optional<std::string> createFolder() const;
    std::optional<std::string> writable() const;
    void createPrivateFile() const;
    std::optional<std::string> openAndLoad(SqliteDatabase::Mode mode);
    std::optional<std::string> checkAndLoad(bool writable);
    std::optional<std::string> loadRows();
    void loadRow(SqliteStatement& row);
    void startFresh();
    void useWal();
    void closeDatabase();
    void dropStatements();
    std::optional<std::string> recoverFrom(const std::string& damage);
    void keepInMemory(const std::string& why, bool readable);
    void loadWithoutLocks(SqliteDatabase::Mode mode);
    std::string committedState() const;
    void tell(const std::string& notice);

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void writeRow(const std::string& key, const Value& value);
    static void run(SqliteStatement& statement);
    void save();
    void makeRoom();
    void writePending();
    std::string pendingKeys() const;
    void say(const std::string& line) const;

    std::filesystem::path file_;
    Logger log_;
    Values values_;
    std::string notice_;
    // Declared before the connection, so the lock is let go only once the connection is closed.
    StoreLock lock_;
    std::unique_ptr<SqliteDatabase> db_;
    std::unique_ptr<SqliteStatement> begin_;
    std::unique_ptr<SqliteStatement> upsert_;
    std::unique_ptr<SqliteStatement> commit_;
    // Keys whose latest value has not reached the disk yet.
    std::set<std::string> pending_;
    // Rows of the file that read as no value, left out of values_.
    std::vector<BadRow> badRows_;
    bool holding_ = false;
    bool failing_ = false;
    std::uint64_t savedCommits_ = 0;
    SavePace pace_;
    std::string savingProblem_;
};

}  // namespace furrow
