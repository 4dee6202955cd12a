/*
 * Ties a write-ahead log to its store by copying the last 20 bytes of the log's header into the
 * last 20 bytes of the store's first page. reserve and adopt have SQLite leave those bytes free,
 * without which stamp writes nothing. stamp then records each new log's identity, and
 * writeFirstPage keeps it when SQLite writes its own image of that page. check reads both files
 * and compares the two; the stamp on the disk is all that links these steps.
 */
#include "engine/store/WalOwnership.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GivenFile.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteError.h"
#include "engine/store/StoreFiles.h"

namespace furrow {

namespace {

constexpr int kStoreHeader = 100;
constexpr int kPageSizeAt = 16;  // big-endian 16 bits; 1 means 65536
constexpr int kReservedAt = 20;
constexpr int kIdentityAt = 12;                  // the sequence number, the salts and the checksum, to the end
constexpr std::uint32_t kLogMagic = 0x377f0682;  // and + 1

using Stamp = std::array<unsigned char, WalOwnership::kReservedBytes>;
// 32 - 12 = 20: stamp copies kReservedBytes from offset 12 of the header, so a change to one
// constant alone would cut the identity short or read past its end.
static_assert(WalOwnership::kLogHeader - kIdentityAt == WalOwnership::kReservedBytes);

std::uint32_t bigEndian(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | at[3];
}

// The page size a store's header gives, 0 where it is no store.
int pageSize(const unsigned char* header) {
    // Bytes 0x10 0x00 give 16 << 8 | 0 = 4096; 65536 does not fit in 16 bits, hence the 1.
    const int size = header[kPageSizeAt] << 8 | header[kPageSizeAt + 1];
    return size == 1 ? 65536 : size;
}

bool keepsStamp(const unsigned char* header) { return header[kReservedAt] >= WalOwnership::kReservedBytes; }

// The header's checksum, as SQLite computes it over its first 24 bytes.
bool validLogHeader(const unsigned char* header) {
    const std::uint32_t magic = bigEndian(header);
    if ((magic & ~1u) != kLogMagic) return false;
    // The lowest bit picks how the checksum's words are read: big-endian when set, in the
    // machine's own order when not. The stored sums are big-endian either way.
    const bool big = (magic & 1u) != 0;
    std::uint32_t s1 = 0, s2 = 0;
    for (int i = 0; i < 24; i += 8) {
        std::uint32_t a = 0, b = 0;
        if (big) {
            a = bigEndian(header + i);
            b = bigEndian(header + i + 4);
        } else {
            std::memcpy(&a, header + i, 4);
            std::memcpy(&b, header + i + 4, 4);
        }
        // Each sum feeds the other, so the order counts, and both wrap at 32 bits: words 1, 2, 3,
        // 4 give s1 = 1, s2 = 3, then s1 = 7, s2 = 14.
        s1 += a + s2;
        s2 += b + s1;
    }
    return s1 == bigEndian(header + 24) && s2 == bigEndian(header + 28);
}

// The log's header comes right after the one stamped: it started afresh with all the stamped
// one's pages in the file, before its own header could be written.
bool followedBy(const unsigned char* log, const unsigned char* stamp) {
    // A log with sequence 7 and first salt 100 comes just before a stamp with 8 and 101. The
    // second salt is left out because SQLite draws it at random at each restart.
    return bigEndian(log) + 1 == bigEndian(stamp) && bigEndian(log + 4) + 1 == bigEndian(stamp + 4);
}

}  // namespace

void WalOwnership::reserve(SqliteDatabase& db) {
    int bytes = kReservedBytes;
    const int rc = sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_RESERVE_BYTES, &bytes);
    if (rc != SQLITE_OK) db.fail(rc);
}

void WalOwnership::adopt(SqliteDatabase& db) {
    int reserved = -1;  // asks, and changes nothing
    if (const int rc = sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_RESERVE_BYTES, &reserved);
        rc != SQLITE_OK)
        db.fail(rc);
    // SQLite applies a new reserve to an existing database only when VACUUM rebuilds it, so both
    // come before the log is folded in.
    if (reserved < kReservedBytes) {
        reserve(db);
        db.exec("VACUUM");
    }
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

int WalOwnership::stamp(sqlite3_file* store, const unsigned char* header) {
    unsigned char head[kStoreHeader];
    sqlite3_int64 size = 0;
    // Having no room for a stamp is not a write error, so such a store is passed over with
    // SQLITE_OK.
    if (store->pMethods->xFileSize(store, &size) != SQLITE_OK || size < kStoreHeader) return SQLITE_OK;
    if (store->pMethods->xRead(store, head, kStoreHeader, 0) != SQLITE_OK || !keepsStamp(head)) return SQLITE_OK;
    const int page = pageSize(head);
    // Bytes 8 to 11 of the log's header hold its page size; if the two disagreed, the stamp could
    // land at the wrong offset.
    if (page != static_cast<int>(bigEndian(header + 8)) || size < page) return SQLITE_OK;
    return store->pMethods->xWrite(store, header + kIdentityAt, kReservedBytes, page - kReservedBytes);
}

int WalOwnership::writeFirstPage(sqlite3_file* store, const void* page, int amount) {
    const auto* bytes = static_cast<const unsigned char*>(page);
    sqlite3_int64 size = 0;
    const bool stamped = amount >= kStoreHeader && pageSize(bytes) == amount && keepsStamp(bytes) &&
                         store->pMethods->xFileSize(store, &size) == SQLITE_OK && size >= amount;
    if (!stamped) return store->pMethods->xWrite(store, page, amount, 0);
    // The caller's page is const and may carry an older stamp, so a copy takes the bytes on the
    // disk: 4076 to 4095 of a 4096-byte page. If that read fails, nothing is written.
    std::vector<unsigned char> copy(bytes, bytes + amount);
    if (const int rc = store->pMethods->xRead(store, copy.data() + amount - kReservedBytes, kReservedBytes,
                                              amount - kReservedBytes);
        rc != SQLITE_OK)
        return rc;
    return store->pMethods->xWrite(store, copy.data(), amount, 0);
}

WalOwnership::Verdict WalOwnership::check(const std::filesystem::path& store) {
    const std::string log = GivenFile::head(StoreFiles::logOf(store), kLogHeader);
    const auto* logBytes = reinterpret_cast<const unsigned char*>(log.data());
    if (log.size() < kLogHeader || !validLogHeader(logBytes)) return Verdict::Unknown;
    const std::string head = GivenFile::head(store, kStoreHeader);
    const auto* headBytes = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() < kStoreHeader || !keepsStamp(headBytes)) return Verdict::Unknown;
    const int page = pageSize(headBytes);
    const std::string first = GivenFile::head(store, static_cast<std::size_t>(page));
    // Must come before the stamp's address is worked out: with a page size of 0, page -
    // kReservedBytes would point before the buffer.
    if (page < kStoreHeader || static_cast<int>(first.size()) < page) return Verdict::Unknown;
    const auto* stamp = reinterpret_cast<const unsigned char*>(first.data()) + page - kReservedBytes;
    if (std::all_of(stamp, stamp + kReservedBytes, [](unsigned char b) { return b == 0; })) return Verdict::Unknown;
    const unsigned char* identity = logBytes + kIdentityAt;
    if (std::equal(stamp, stamp + kReservedBytes, identity) || followedBy(identity, stamp)) return Verdict::Belongs;
    return Verdict::Foreign;
}

}  // namespace furrow
