#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace furrow {

class SqliteDatabase;
class SqliteStatement;

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed key/value preferences. Keys are case-sensitive. A key holds one value: a signed 32-bit
// int, a 32-bit float or a string; writing replaces the value, also with another type. A read of
// another type than the stored one, or of an absent key, yields that type's default (0, 0.0f, "").
// Every write is committed at once to SQLite (WAL); reads are served from memory.
class PreferenceStore {
public:
    using Logger = std::function<void(const std::string&)>;

    // Opens or creates the store file (creating parent folders). A file that is not a valid
    // store is moved aside to "<file>.damaged-YYYYMMDD-HHMMSS" (its -wal/-shm too), reported
    // through `log`, and the store starts empty; nothing is ever silently erased. Throws
    // StoreError naming the path and the reason when the file cannot be opened or created.
    PreferenceStore(std::filesystem::path file, Logger log);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    const std::string& getString(std::string_view key) const;
    bool hasKey(std::string_view key) const;

    // A write that cannot be saved keeps its value for this run, is logged once, and is
    // saved again with the next write that reaches the disk.
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // The whole store as one JSON object, keys sorted.
    std::string toJson() const;
    // Non-empty when the file was found damaged and moved aside at open; the client shows it.
    const std::string& recoveryNotice() const { return recoveryNotice_; }
    const std::filesystem::path& file() const { return file_; }

private:
    // The alternatives are in the order of the type codes saved in the file (1, 2, 3).
    using Value = std::variant<int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    void createFolder() const;
    std::optional<std::string> openAndLoad();
    std::optional<std::string> checkAndLoad();
    std::optional<std::string> loadRows();
    std::optional<std::string> loadRow(SqliteStatement& row);
    void startFresh();
    void useWal();
    void recoverFrom(const std::string& damage);

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void save(const std::string& key, const Value& value);
    void writeRow(const std::string& key, const Value& value);
    void writeUnsaved();
    void say(const std::string& line) const;

    std::filesystem::path file_;
    Logger log_;
    Values values_;
    std::string recoveryNotice_;
    std::unique_ptr<SqliteDatabase> db_;
    std::unique_ptr<SqliteStatement> upsert_;
    // Keys whose latest value has not reached the disk yet.
    std::set<std::string> unsaved_;
};

}  // namespace furrow
