#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace furrow {

namespace {

// Another game removing the file between our open and our lock, again and again, is a game
// starting and ending in a loop: a few rounds settle it.
constexpr int kAttempts = 8;

}  // namespace

StoreLock::~StoreLock() { release(); }

std::optional<std::string> StoreLock::take(const std::filesystem::path& store) {
    release();
    file_ = fileFor(store).string();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool again = false;
        auto why = tryOnce(again);
        if (!again) return why;
    }
    return "cannot lock " + file_ + " (it is removed and made again while we try)";
}

std::optional<std::string> StoreLock::tryOnce(bool& again) {
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) return "cannot create " + file_ + " (" + std::strerror(errno) + ")";
    struct stat held {};
    if (::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return "cannot lock " + file_ + " (it is not a file)";
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) return std::string("another game is using it");
        return "cannot lock " + file_ + " (" + std::strerror(error) + ")";
    }
    // The game that held it last may have removed it after our open: then this lock is on a file
    // no other game will find.
    struct stat named {};
    if (::stat(file_.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
        ::close(fd_);
        fd_ = -1;
        again = true;
    }
    return std::nullopt;
}

void StoreLock::release() {
    if (fd_ < 0) return;
    // Removed while still locked, so no game can lock it by the old name after this.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace furrow
