/*
 * Turns a path into bytes, a short head or a name for the kind of file. Both readers open first
 * and then ask the descriptor, not the path, what it is, so the file checked is the file read even
 * if the name changes hands in between. A failure in `read` throws Refused with the reason, while
 * `head` and `otherKind` give an empty result instead.
 */
#include "engine/core/GivenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace furrow {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string notRegular(mode_t mode) {
    const std::string kind = kindOf(mode);
    // "a folder" becomes "it is a folder, not a regular file"; the fallback of kindOf has no
    // article and already says as much, so it stands alone.
    return kind.starts_with("a ") ? "it is " + kind + ", not a regular file" : kind;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        // A failed open leaves -1 here, and there is nothing to close.
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string GivenFile::read(const std::filesystem::path& file, std::size_t limit) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) throw Refused("no such file");
        throw Refused(std::string("cannot open it (") + std::strerror(errno) + ")");
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) throw Refused(std::string("cannot read it (") + std::strerror(errno) + ")");
    if (!S_ISREG(info.st_mode)) throw Refused(notRegular(info.st_mode));
    std::string bytes;
    // The size a file claims is only a first guess: it may grow while read, or be a file of the
    // kernel's that claims none.
    bytes.resize(std::min(static_cast<std::size_t>(info.st_size), limit) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The buffer never grows past limit + 1, and that spare byte tells a file that just
            // fits from one too long. With a limit of 100 and a claimed size of 0 it grows 1, 2, 4
            // and so on to 64, then 101: a file of 100 bytes leaves one free and ends at a read of
            // 0, one of 101 fills it and is refused.
            if (done > limit) throw Refused("too large (over " + sizeText(limit) + ", the most it may hold)");
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Refused(std::string("cannot read it (") + std::strerror(errno) + ")");
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::string GivenFile::head(const std::filesystem::path& file, std::size_t count) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd.get(), bytes.data() + done, count - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // The end of the file and an error both stop here; what was read before is still returned.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::optional<std::string> GivenFile::otherKind(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
    return kindOf(info.st_mode);
}

std::string GivenFile::sizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    // Only an exact multiple takes the larger unit, so no size is rounded: 1572864 gives "1536
    // KiB" and 1025 gives "1025 bytes".
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace furrow
