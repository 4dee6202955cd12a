#include "engine/core/NewFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/PrintableText.h"

namespace furrow {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Renames `from` to `to` unless `to` is there; errno EEXIST when it is.
int renameIfFree(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A file system without the rename that refuses: a second name, which cannot replace one.
    if (::link(from, to) == 0) {
        ::unlink(from);
        return 0;
    }
    if (errno == EEXIST) return -1;
    // Nor links (a browser's): looked for, then renamed.
    if (::access(to, F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

// The mode a plain new file gets here: what the process's mask lets through.
mode_t usualMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string NewFile::write(const std::filesystem::path& file, std::string_view bytes, Use use, Readers readers) {
    const auto failed = [&](const std::string& what) {
        return "cannot " + what + " " + printableText(file.string()) + ": " + std::strerror(errno);
    };
    if (use == Use::NewOnly && ::access(file.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return failed("write");
    }
    std::string temp = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return failed("write");
    // The temporary file is the user's alone as it is made.
    if (readers == Readers::Usual) ::fchmod(fd, usualMode());
    const bool whole = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!whole || !closed) {
        ::unlink(temp.c_str());
        errno = whole ? errno : error;
        return failed("write");
    }
    const int placed = use == Use::Replace ? ::rename(temp.c_str(), file.c_str())
                                           : renameIfFree(temp.c_str(), file.c_str());
    if (placed != 0) {
        const int why = errno;
        ::unlink(temp.c_str());
        errno = why;
        return failed("write");
    }
    return {};
}

}  // namespace furrow
