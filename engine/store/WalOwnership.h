#pragma once
#include <sqlite3.h>

#include <filesystem>

namespace furrow {

class SqliteDatabase;

// Which write-ahead log belongs to which store. SQLite replays any valid log it finds beside a
// file, also one left by another store, or by this store before a backup was copied over it;
// nothing in the file says which log its pages go on from. So the store says it itself: each
// time its log starts afresh, the new log's identity (the sequence number, salts and checksum of
// its header) is stamped into bytes that each page keeps free for such use, on the store's
// first page, before the log's header is written; a log whose header is neither that one nor
// the one just before it (whose pages are all in the file already) does not belong.
class WalOwnership {
public:
    // The bytes each page keeps free, at its end; the stamp is in those of the first page.
    static constexpr int kReservedBytes = 20;
    // A log's header, at the start of its file: what says which log it is (and counts its restarts).
    static constexpr int kLogHeader = 32;

    enum class Verdict { Belongs, Foreign, Unknown };

    // A fresh store keeps the bytes free on every page; to be called before its first table.
    static void reserve(SqliteDatabase& db);
    // Makes a store that is open for writing one whose next log is stamped: one made before
    // stamps is rebuilt with the bytes kept free (a store is a few pages), and the log is folded
    // into the file, so that the next commit starts a log afresh, stamped.
    static void adopt(SqliteDatabase& db);
    // The file layer's part, as the log's `header` (kLogHeader bytes) is about to be written at
    // its start: stamps it into `store`, when the store is a whole page or more that keeps the bytes.
    static int stamp(sqlite3_file* store, const unsigned char* header);
    // The file layer's part, as `page` (the first, of `amount` bytes) is written into `store`:
    // the stamp already there is kept, not the one the page was read with. Writes it.
    static int writeFirstPage(sqlite3_file* store, const void* page, int amount);
    // Whether the log beside `store` is its own; Unknown where there is no valid log, or the
    // store has no stamp yet (one made before stamps, or never folded since).
    static Verdict check(const std::filesystem::path& store);
};

}  // namespace furrow
