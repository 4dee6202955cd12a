/*
 * Puts a thin layer over SQLite's default file layer that joins each log frame's header with its
 * page. FrameJoiningVfs::name() registers a copy of the default layer whose fileOpen gives stores
 * and logs the kMethods table. Those methods pass each call to the real file, and fileWrite
 * decides what is held, joined or sent on at once. A held header lives in JoinedFile, so calls
 * that depend on the file's contents must first go through release.
 */
#include "engine/store/FrameJoiningVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "engine/store/WalOwnership.h"

namespace furrow {

namespace {

constexpr int kFrameHeader = 24;
constexpr const char* kName = "furrow-frame-joining";

// Set by makeVfs before the layer is registered, so fileOpen can rely on it.
sqlite3_vfs* realVfs = nullptr;

// A store or its log: the real file lives in the bytes after this struct. In a log, a frame's
// header is held until its page comes, at the very next offset, and both go out in one write;
// anything else first writes out what is held.
struct JoinedFile {
    // Must stay the first member: SQLite passes a pointer to it, which joinedFile casts back to
    // the whole struct.
    sqlite3_file base;
    sqlite3_file* real;
    bool log;
    const char* name;  // SQLite's, valid until the file is closed
    sqlite3_int64 heldAt;
    // Either 0 or kFrameHeader; heldAt and header mean something only when it is not 0.
    int held;
    unsigned char header[kFrameHeader];
    // Grows to the largest frame written and is reused until fileClose frees it.
    unsigned char* joined;
    int joinedSize;
};

JoinedFile* joinedFile(sqlite3_file* f) { return reinterpret_cast<JoinedFile*>(f); }
sqlite3_file* real(sqlite3_file* f) { return joinedFile(f)->real; }

// Clears held before writing, so a header whose write fails is reported once and not sent again. A
// store never holds one, which makes this a no-op there.
int release(sqlite3_file* f) {
    JoinedFile* j = joinedFile(f);
    if (j->held == 0) return SQLITE_OK;
    j->held = 0;
    return j->real->pMethods->xWrite(j->real, j->header, kFrameHeader, j->heldAt);
}

// Relies on the caller having checked that the page follows the header directly. A 1024-byte page
// goes out as 1048 bytes at heldAt. When memory runs out, the header stays held.
int writeJoined(JoinedFile* j, const void* page, int amount) {
    const int total = kFrameHeader + amount;
    if (j->joinedSize < total) {
        auto* grown = static_cast<unsigned char*>(sqlite3_realloc(j->joined, total));
        if (!grown) return SQLITE_NOMEM;
        j->joined = grown;
        j->joinedSize = total;
    }
    std::memcpy(j->joined, j->header, kFrameHeader);
    std::memcpy(j->joined + kFrameHeader, page, static_cast<size_t>(amount));
    j->held = 0;
    return j->real->pMethods->xWrite(j->real, j->joined, total, j->heldAt);
}

// With 1024-byte pages, the first frame's header arrives at offset 32 and is held; its page
// arrives at 56, which is 32 + 24, and both leave as one write at 32.
int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    JoinedFile* j = joinedFile(f);
    if (!j->log)
        return offset == 0 ? WalOwnership::writeFirstPage(j->real, data, amount)
                           : j->real->pMethods->xWrite(j->real, data, amount, offset);
    if (offset == 0 && amount == WalOwnership::kLogHeader) {
        // The log starts afresh: the store knows it as its own before it is there.
        if (const int rc = WalOwnership::stamp(sqlite3_database_file_object(j->name),
                                               static_cast<const unsigned char*>(data));
            rc != SQLITE_OK)
            return rc;
    }
    // Has to come before release, which would send the header alone.
    if (j->held != 0 && offset == j->heldAt + kFrameHeader) return writeJoined(j, data, amount);
    if (const int rc = release(f); rc != SQLITE_OK) return rc;
    // Size alone marks a frame header.
    if (amount != kFrameHeader) return j->real->pMethods->xWrite(j->real, data, amount, offset);
    // The caller's buffer is only good for this call, hence the copy. Success is returned before
    // anything is written, so a write error surfaces in the later call that sends the header.
    std::memcpy(j->header, data, kFrameHeader);
    j->heldAt = offset;
    j->held = kFrameHeader;
    return SQLITE_OK;
}

// The real file is closed and the buffer freed even if the held header could not be written; that
// earlier error is the one returned.
int fileClose(sqlite3_file* f) {
    JoinedFile* j = joinedFile(f);
    const int released = release(f);
    const int closed = j->real->pMethods->xClose(j->real);
    sqlite3_free(j->joined);
    j->joined = nullptr;
    return released != SQLITE_OK ? released : closed;
}

// Every other call sees the file with what is held written out.
template <auto Method, class... Args>
int after(sqlite3_file* f, Args... args) {
    // Without this, a read or a size query could miss the last 24 bytes. If the header cannot be
    // written, the call itself is not made.
    if (const int rc = release(f); rc != SQLITE_OK) return rc;
    return (real(f)->pMethods->*Method)(real(f), args...);
}

int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return after<&sqlite3_io_methods::xRead>(f, data, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return after<&sqlite3_io_methods::xTruncate>(f, size); }
int fileSync(sqlite3_file* f, int flags) { return after<&sqlite3_io_methods::xSync>(f, flags); }
int fileFileSize(sqlite3_file* f, sqlite3_int64* size) { return after<&sqlite3_io_methods::xFileSize>(f, size); }
int fileLock(sqlite3_file* f, int level) { return after<&sqlite3_io_methods::xLock>(f, level); }
int fileUnlock(sqlite3_file* f, int level) { return after<&sqlite3_io_methods::xUnlock>(f, level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return after<&sqlite3_io_methods::xCheckReservedLock>(f, out); }
int fileFileControl(sqlite3_file* f, int op, void* arg) { return after<&sqlite3_io_methods::xFileControl>(f, op, arg); }
// This and the next return a plain value, not a result code, so an error from release would be
// mistaken for an answer.
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return after<&sqlite3_io_methods::xShmMap>(f, region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return after<&sqlite3_io_methods::xShmLock>(f, offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) {
    release(f);
    real(f)->pMethods->xShmBarrier(real(f));
}
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return after<&sqlite3_io_methods::xShmUnmap>(f, deleteFlag); }
// A real layer of an older kind maps nothing: SQLite then reads as it would without mapping.
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    *out = nullptr;
    // kMethods claims version 3, so SQLite may call this even when the real table ends before
    // xFetch.
    if (real(f)->pMethods->iVersion < 3) return SQLITE_OK;
    return after<&sqlite3_io_methods::xFetch>(f, offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    if (real(f)->pMethods->iVersion < 3) return SQLITE_OK;
    return after<&sqlite3_io_methods::xUnfetch>(f, offset, page);
}

// The order is that of sqlite3_io_methods, and the leading 3 is the version that includes the
// shared-memory and mapping calls.
const sqlite3_io_methods kMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileFileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileFileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

// Any file but a store or its log is the real layer's own, opened in place.
int fileOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    if ((flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_DB)) == 0)
        return realVfs->xOpen(realVfs, name, f, flags, outFlags);
    JoinedFile* j = joinedFile(f);
    // Zeroing leaves nothing held, no buffer, and null methods in case the open fails.
    std::memset(j, 0, sizeof *j);
    j->real = reinterpret_cast<sqlite3_file*>(j + 1);
    j->log = (flags & SQLITE_OPEN_WAL) != 0;
    j->name = name;
    const int rc = realVfs->xOpen(realVfs, name, j->real, flags, outFlags);
    // Follows the real file's methods, not rc: SQLite calls xClose after a failed open if methods
    // are set, and the real file then needs closing.
    if (j->real->pMethods) j->base.pMethods = &kMethods;
    return rc;
}

sqlite3_vfs makeVfs() {
    realVfs = sqlite3_vfs_find(nullptr);
    if (!realVfs) throw std::runtime_error("SQLite has no default file layer");
    sqlite3_vfs vfs = *realVfs;
    vfs.pNext = nullptr;
    vfs.zName = kName;
    // SQLite allocates this many bytes per file, so it must cover both the struct and the real
    // file behind it.
    vfs.szOsFile = static_cast<int>(sizeof(JoinedFile)) + realVfs->szOsFile;
    vfs.xOpen = fileOpen;
    return vfs;
}

}  // namespace

const char* FrameJoiningVfs::name() {
    // Static because SQLite keeps the pointer after registration. The 0 below leaves the default
    // layer as it is, so only databases opened by this name use the joining.
    static sqlite3_vfs vfs = makeVfs();
    static const int registered = sqlite3_vfs_register(&vfs, 0);
    if (registered != SQLITE_OK) throw std::runtime_error("cannot register SQLite's frame-joining layer");
    return kName;
}

}  // namespace furrow
