#include "engine/store/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/GivenFile.h"
#include "engine/core/PrintableText.h"
#include "engine/store/FloatBits.h"
#include "engine/store/JsonText.h"
#include "engine/store/SqliteError.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/StoreSchema.h"
#include "engine/store/WalOwnership.h"

namespace furrow {

namespace {

// More keys than any store of the game will hold: a file with more is not one of ours.
constexpr int64_t kMostRows = 100000;
// Bad keys named in a log line; the rest are counted.
constexpr size_t kNamedBadRows = 5;

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

int64_t queryInt(SqliteDatabase& db, std::string_view sql) {
    SqliteStatement statement(db, sql);
    return statement.step() ? statement.columnInt(0) : 0;
}

std::string queryText(SqliteDatabase& db, std::string_view sql) {
    SqliteStatement statement(db, sql);
    return statement.step() ? std::string(statement.columnText(0)) : std::string();
}

// quick_check may report pages of problems; the log gets the first one.
std::string firstProblem(std::string_view report) {
    constexpr std::string_view header = "*** in database main ***\n";
    if (report.starts_with(header)) report.remove_prefix(header.size());
    return std::string(report.substr(0, report.find('\n')));
}

bool fitsInt32(SqliteStatement& row, int column) {
    if (row.columnType(column) != SQLITE_INTEGER) return false;
    const int64_t value = row.columnInt(column);
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Keys in log lines are cut short and made printable: a damaged file may hold any bytes.
std::string shownKey(std::string_view key) {
    constexpr size_t kShown = 64;
    return printableText(key.size() <= kShown ? key : key.substr(0, kShown)) + (key.size() <= kShown ? "" : "...");
}

bool sameValue(const std::variant<int32_t, float, std::string>& a, const std::variant<int32_t, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    // Floats compare by their bits: -0 is not 0, and a NaN is the NaN it was.
    if (const auto* f = std::get_if<float>(&a)) return floatBits(*f) == floatBits(std::get<float>(b));
    return a == b;
}

// What the player is told of a failed save.
std::string savingProblemFor(const SqliteError& e, const std::filesystem::path& file) {
    if (e.code() == SQLITE_FULL)
        return "Progress is not being saved: the disk is full (save file " + file.string() +
               "). It will be saved as soon as there is room.";
    return "Progress is not being saved: the save file " + file.string() + " cannot be written (" + e.what() +
           "). It will be saved as soon as it can be.";
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Logger log)
    : file_(std::move(file)), log_(std::move(log)) {
    // Reading a named pipe or a device in its place could wait or run for ever.
    if (auto kind = StoreFiles::inTheWay(file_)) {
        keepInMemory(*kind, false);
    } else if (auto why = openForWriting()) {
        keepInMemory(*why, true);
    }
}

PreferenceStore::~PreferenceStore() { close(); }

void PreferenceStore::close() {
    if (db_ && !pending_.empty()) {
        try {
            if (failing_) makeRoom();
            writePending();
        } catch (const SqliteError& e) {
            say("prefs store " + file_.string() + " closed with " + std::to_string(pending_.size()) +
                " unsaved values (" + e.what() + ")");
        }
    }
    pending_.clear();
    dropStatements();
    db_.reset();
    lock_.release();
    log_ = nullptr;
}

// Why the store cannot be written, or nothing once it is open, loaded and locked for this game.
std::optional<std::string> PreferenceStore::openForWriting() {
    if (auto why = createFolder()) return why;
    if (auto why = writable()) return why;
    if (auto why = lock_.take(file_)) return why;
    try {
        createPrivateFile();
        return openAndRecover();
    } catch (const SqliteError& e) {
        return std::string(e.what());
    } catch (const std::filesystem::filesystem_error& e) {
        return e.code().message();
    }
}

// Opens the file as a store, setting aside what in it or beside it is not one. Returns why the
// store cannot be written.
std::optional<std::string> PreferenceStore::openAndRecover() {
    setForeignLogAside();
    auto damage = openAndLoad(SqliteDatabase::Mode::ReadWrite);
    if (damage && onlyTheLogIsDamaged()) {
        const auto target = StoreFiles::moveLogAside(file_);
        say("prefs store " + file_.string() + " does not fit the log beside it (" + *damage +
            "); moved the log aside to " + target.string() + "; the store opens as it was at its last save");
        tell(
            "Your save file did not fit the log of changes beside it; it opens as it was last saved. The log was kept "
            "as " +
            target.string() + ".");
        damage = openAndLoad(SqliteDatabase::Mode::ReadWrite);
    }
    if (damage) {
        if (auto why = recoverFrom(*damage)) return why;
        createPrivateFile();
        if (auto again = openAndLoad(SqliteDatabase::Mode::ReadWrite))
            return "still unreadable after moving it aside: " + *again;
    }
    if (!badRows_.empty()) dropBadRows();
    return std::nullopt;
}

// SQLite would replay another store's log into this one.
void PreferenceStore::setForeignLogAside() {
    if (WalOwnership::check(file_) != WalOwnership::Verdict::Foreign) return;
    const auto target = StoreFiles::moveLogAside(file_);
    say("prefs store " + file_.string() + ": the log beside it is not its own; moved it aside to " + target.string() +
        "; the store opens as it was at its last save");
    tell("A log of changes beside your save file belonged to another one; it was kept as " + target.string() + ".");
}

// A store copied back from a backup meets the log its last run left: the pages of that log do
// not fit it. Whether the file alone, as it was, is a whole store.
bool PreferenceStore::onlyTheLogIsDamaged() {
    if (!std::filesystem::exists(StoreFiles::logOf(file_))) return false;
    const bool whole = !openAndLoad(SqliteDatabase::Mode::Snapshot).has_value();
    values_.clear();
    badRows_.clear();
    return whole;
}

// The file is kept as it was, so that nothing is lost for good; the store goes on without the
// bad rows, which it says.
void PreferenceStore::dropBadRows() {
    std::filesystem::path copy;
    try {
        copy = StoreFiles::copyAside(file_);
    } catch (const std::filesystem::filesystem_error& e) {
        keepInMemory("some of it cannot be read, and it cannot be copied aside (" + e.code().message() + ")", true);
        return;
    }
    std::string named;
    for (size_t i = 0; i < badRows_.size() && i < kNamedBadRows; ++i)
        named += (i ? ", " : "") + ("\"" + shownKey(badRows_[i].key) + "\" (" + badRows_[i].why + ")");
    if (badRows_.size() > kNamedBadRows) named += " and " + std::to_string(badRows_.size() - kNamedBadRows) + " more";
    SqliteStatement remove(*db_, "DELETE FROM prefs WHERE key = ?1");
    run(*begin_);
    for (const BadRow& row : badRows_) {
        remove.bind(1, row.key);
        run(remove);
    }
    run(*commit_);
    const std::string keys = badRows_.size() == 1 ? "1 key" : std::to_string(badRows_.size()) + " keys";
    say("prefs store " + file_.string() + ": dropped " + keys + " that could not be read: " + named +
        "; the file as it was is kept as " + copy.string());
    tell("Some saved values could not be read and were reset. The old file was kept as " + copy.string() + ".");
    badRows_.clear();
}

// Missing folders are made private to the user; folders that exist are left as they are.
std::optional<std::string> PreferenceStore::createFolder() const {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (auto folder = file_.parent_path(); !folder.empty() && !std::filesystem::exists(folder, error);
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot create folder " + it->string() + " (" + std::strerror(errno) + ")";
    }
    const auto folder = file_.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return "cannot create folder " + folder.string() + " (a file of that name is in the way)";
    return std::nullopt;
}

// SQLite opens a file it may not write read-only, and creates its -wal and -shm where it can:
// better to know before opening it.
std::optional<std::string> PreferenceStore::writable() const {
    const auto folder = file_.parent_path().empty() ? std::filesystem::path(".") : file_.parent_path();
    if (::access(folder.c_str(), W_OK) != 0)
        return "cannot write to folder " + folder.string() + " (" + std::strerror(errno) + ")";
    if (::access(file_.c_str(), W_OK) != 0 && errno != ENOENT)
        return "the file is read-only (" + std::string(std::strerror(errno)) + ")";
    return std::nullopt;
}

// SQLite would create the file (and so its -wal and -shm) readable by everyone.
void PreferenceStore::createPrivateFile() const {
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) ::close(fd);
}

// Returns why the file is not a valid store, or nothing when it is loaded (and, read-write, open).
// Trouble with the disk or the folder is thrown as SqliteError.
std::optional<std::string> PreferenceStore::openAndLoad(SqliteDatabase::Mode mode) {
    const bool writable = mode == SqliteDatabase::Mode::ReadWrite;  // the other modes only read
    if (auto damage = StoreFiles::tooLarge(file_)) return damage;
    try {
        db_ = std::make_unique<SqliteDatabase>(file_, mode);
        db_->setCheckpointOnClose(false);
        if (auto damage = checkAndLoad(writable)) {
            closeDatabase();
            return damage;
        }
    } catch (const SqliteError& e) {
        closeDatabase();
        if (e.meansDamage()) return std::string(e.what());
        throw;
    }
    if (!writable) {
        db_.reset();
        return std::nullopt;
    }
    db_->setCheckpointOnClose(true);
    // One game at a time writes the store (the lock beside it), so SQLite keeps its file locks
    // for the whole run instead of taking and dropping six of them each commit, every frame.
    db_->exec("PRAGMA locking_mode = EXCLUSIVE");
    begin_ = std::make_unique<SqliteStatement>(*db_, "BEGIN IMMEDIATE");
    upsert_ = std::make_unique<SqliteStatement>(*db_, kUpsert);
    commit_ = std::make_unique<SqliteStatement>(*db_, "COMMIT");
    return std::nullopt;
}

// Only reads until the file is known to be a store, so a foreign file is moved aside as found;
// and reads no row before its schema is known to be exactly the store's.
std::optional<std::string> PreferenceStore::checkAndLoad(bool writable) {
    const int64_t applicationId = queryInt(*db_, "PRAGMA application_id");
    const int64_t version = queryInt(*db_, "PRAGMA user_version");
    if (applicationId == 0 && version == 0 && queryInt(*db_, "SELECT count(*) FROM sqlite_schema") == 0) {
        if (writable) startFresh();
        return std::nullopt;
    }
    if (applicationId != StoreSchema::kApplicationId)
        return "not a preference store: another program's SQLite database";
    if (version != StoreSchema::kVersion) return "unknown store version " + std::to_string(version);
    if (auto mismatch = StoreSchema::mismatch(*db_)) return mismatch;
    if (auto check = queryText(*db_, "PRAGMA quick_check"); check != "ok") {
        return "integrity check failed: " + firstProblem(check);
    }
    if (auto damage = loadRows()) return damage;
    if (writable) {
        useWal();
        WalOwnership::adopt(*db_);
    }
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::loadRows() {
    SqliteStatement rows(*db_, "SELECT key, type, value FROM prefs");
    int64_t count = 0;
    while (rows.step()) {
        if (++count > kMostRows)
            return "more than " + std::to_string(kMostRows) + " keys; a store of the game holds a few dozen";
        loadRow(rows);
    }
    return std::nullopt;
}

// A row that holds no value of its type is left out, and remembered.
void PreferenceStore::loadRow(SqliteStatement& row) {
    std::string key(row.columnText(0));
    const int64_t type = row.columnType(1) == SQLITE_INTEGER ? row.columnInt(1) : 0;
    switch (type) {
        case 1:
            if (!fitsInt32(row, 2)) break;
            values_.emplace(std::move(key), static_cast<int32_t>(row.columnInt(2)));
            return;
        case 2:
            if (!fitsInt32(row, 2)) break;
            values_.emplace(std::move(key), floatOfBits(static_cast<uint32_t>(row.columnInt(2))));
            return;
        case 3:
            if (row.columnType(2) != SQLITE_TEXT) break;
            values_.emplace(std::move(key), std::string(row.columnText(2)));
            return;
        default: badRows_.push_back({std::move(key), "unknown type code " + std::to_string(type)}); return;
    }
    badRows_.push_back({std::move(key), "a value that does not fit its type code " + std::to_string(type)});
}

// Rows are a few bytes, and every commit writes whole pages to the log: small pages make a
// write about a third faster than SQLite's default 4 KiB. Only possible before the first table,
// as is keeping the bytes by which the store knows its own log.
void PreferenceStore::startFresh() {
    db_->exec("PRAGMA page_size = 1024");
    WalOwnership::reserve(*db_);
    useWal();
    StoreSchema::create(*db_);
    WalOwnership::adopt(*db_);
}

// WAL with synchronous=NORMAL: a commit is in the log file once it returns, so a crash of the
// game loses nothing committed; only a power cut can lose the last commits, never the file.
void PreferenceStore::useWal() {
    const std::string mode = queryText(*db_, "PRAGMA journal_mode = WAL");
    if (mode != "wal") throw SqliteError(SQLITE_ERROR, "journal mode stays \"" + mode + "\" instead of WAL");
    db_->exec("PRAGMA synchronous = NORMAL");
}

void PreferenceStore::closeDatabase() {
    dropStatements();
    db_.reset();
    values_.clear();
    badRows_.clear();
}

void PreferenceStore::dropStatements() {
    begin_.reset();
    upsert_.reset();
    commit_.reset();
}

// Why the damaged file could not be moved aside, or nothing once it is.
std::optional<std::string> PreferenceStore::recoverFrom(const std::string& damage) {
    std::filesystem::path target;
    try {
        target = StoreFiles::moveAside(file_);
    } catch (const std::filesystem::filesystem_error& e) {
        return "it is damaged (" + damage + ") and cannot be moved aside (" + e.code().message() + ")";
    }
    say("prefs store " + file_.string() + " was damaged (" + damage + "); moved aside to " + target.string() +
        "; starting with empty preferences");
    tell("Your saved progress could not be read and has been reset. The old file was kept as " + target.string() + ".");
    return std::nullopt;
}

// The game goes on with what can be read of the file (when it may be read at all), without
// ever writing it.
void PreferenceStore::keepInMemory(const std::string& why, bool readable) {
    closeDatabase();
    lock_.release();
    // Without a log file the file alone holds everything, and a snapshot makes no -wal or -shm.
    using Mode = SqliteDatabase::Mode;
    const bool logged = std::filesystem::exists(StoreFiles::logOf(file_));
    for (const Mode mode :
         logged ? std::array{Mode::ReadOnly, Mode::Snapshot} : std::array{Mode::Snapshot, Mode::ReadOnly}) {
        if (!readable) break;
        try {
            loadWithoutLocks(mode);
            break;
        } catch (const SqliteError&) {
            values_.clear();
        }
    }
    badRows_.clear();
    say("prefs store " + file_.string() + " cannot be written (" + why + "); progress will not be saved in this run");
    tell("Progress will not be saved: the save file " + file_.string() + " cannot be written (" + why + ").");
}

// Another game may be writing the store meanwhile. Only two of its steps change what was
// committed before the read began: folding its log into the file and starting the log afresh;
// a read during which neither happened is whole, any other is made again.
void PreferenceStore::loadWithoutLocks(SqliteDatabase::Mode mode) {
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string before = committedState();
        values_.clear();
        const bool damaged = openAndLoad(mode).has_value();
        if (committedState() != before) continue;
        if (damaged) values_.clear();
        return;
    }
    throw SqliteError(SQLITE_BUSY, "the store changed during every read");
}

// The file's bytes and the head of its log (which counts the log's restarts).
std::string PreferenceStore::committedState() const {
    return GivenFile::head(file_, StoreFiles::kMostBytes) + '\0' +
           GivenFile::head(StoreFiles::logOf(file_), WalOwnership::kLogHeader);
}

void PreferenceStore::tell(const std::string& notice) {
    if (!notice_.empty()) notice_ += ' ';
    notice_ += notice;
}

template <class T>
const T* PreferenceStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t PreferenceStore::getInt(std::string_view key) const {
    const auto* value = find<int32_t>(key);
    return value ? *value : 0;
}

float PreferenceStore::getFloat(std::string_view key) const {
    const auto* value = find<float>(key);
    return value ? *value : 0.0f;
}

const std::string& PreferenceStore::getString(std::string_view key) const {
    static const std::string empty;
    const auto* value = find<std::string>(key);
    return value ? *value : empty;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::setInt(std::string_view key, int32_t value) { set(key, value); }

void PreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }

void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PreferenceStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && sameValue(it->second, value)) return;
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        it->second = std::move(value);
    }
    if (!db_) return;
    pending_.insert(it->first);
    if (!holding_) commit();
}

void PreferenceStore::commit() {
    holding_ = false;
    if (!db_ || pending_.empty()) return;
    if (failing_ && !pace_.due(SavePace::Clock::now())) return;
    save();
}

void PreferenceStore::save() {
    const size_t count = pending_.size();
    try {
        if (failing_) makeRoom();
        writePending();
    } catch (const SqliteError& e) {
        if (!failing_) {
            say("prefs store " + file_.string() + " could not save " + pendingKeys() + " (" + e.what() +
                "); the values are kept for this run and saving is tried again until it succeeds");
        }
        failing_ = true;
        savingProblem_ = savingProblemFor(e, file_);
        pace_.failed(SavePace::Clock::now());
        return;
    }
    if (failing_) {
        say("prefs store " + file_.string() + " can save again; saved " + std::to_string(count) +
            " values that were kept in memory");
    }
    failing_ = false;
    savingProblem_.clear();
    pace_.succeeded();
}

// The log holds the room its commits took, until it is folded into the file and cut short.
void PreferenceStore::makeRoom() { db_->execIgnoringErrors("PRAGMA wal_checkpoint(TRUNCATE)"); }

void PreferenceStore::writeRow(const std::string& key, const Value& value) {
    upsert_->bind(1, key);
    upsert_->bind(2, static_cast<int64_t>(value.index() + 1));
    if (const auto* number = std::get_if<int32_t>(&value)) upsert_->bind(3, *number);
    if (const auto* real = std::get_if<float>(&value)) upsert_->bind(3, static_cast<int32_t>(floatBits(*real)));
    if (const auto* text = std::get_if<std::string>(&value)) upsert_->bind(3, std::string_view(*text));
    run(*upsert_);
}

void PreferenceStore::run(SqliteStatement& statement) {
    statement.step();
    statement.reset();
}

// All keys that have not reached the disk go in one transaction, all or nothing. A lone key is
// most frames' commit: SQLite makes one statement a transaction of its own, without a BEGIN and
// a COMMIT to run.
void PreferenceStore::writePending() {
    const bool alone = pending_.size() == 1;
    try {
        if (!alone) run(*begin_);
        for (const auto& key : pending_) writeRow(key, values_.find(key)->second);
        if (!alone) run(*commit_);
    } catch (const SqliteError&) {
        db_->execIgnoringErrors("ROLLBACK");
        throw;
    }
    pending_.clear();
    ++savedCommits_;
}

std::string PreferenceStore::pendingKeys() const {
    if (pending_.size() == 1) return "\"" + shownKey(*pending_.begin()) + "\"";
    return std::to_string(pending_.size()) + " values";
}

std::string PreferenceStore::toJson() const {
    std::vector<const Values::value_type*> entries;
    entries.reserve(values_.size());
    for (const auto& entry : values_) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    std::string out = "{";
    for (const auto* entry : entries) {
        if (out.size() > 1) out += ',';
        appendJsonString(out, entry->first);
        out += ':';
        if (const auto* number = std::get_if<int32_t>(&entry->second)) out += std::to_string(*number);
        if (const auto* real = std::get_if<float>(&entry->second)) appendJsonFloat(out, *real);
        if (const auto* text = std::get_if<std::string>(&entry->second)) appendJsonString(out, *text);
    }
    return out + "}";
}

void PreferenceStore::say(const std::string& line) const {
    if (log_) log_(line);
}

}  // namespace furrow
