/*
 * Holds an exclusive flock through a single descriptor: take() first drops any lock it held, then
 * tries once without waiting, and closing the descriptor lets the lock go.
 */
#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace furrow {

StoreLock::~StoreLock() { release(); }

std::optional<std::string> StoreLock::take(const std::filesystem::path& store) {
    release();
    const std::string file = store.string() + ".lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return "cannot create " + file + " (" + std::strerror(errno) + ")";
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    // Saved first, since the close in release() may overwrite errno.
    const int error = errno;
    release();
    if (error == EWOULDBLOCK) return std::string("another game is using it");
    return "cannot lock " + file + " (" + std::strerror(error) + ")";
}

void StoreLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace furrow
