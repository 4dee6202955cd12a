#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/core/GivenFile.h"
#include "engine/core/PrintableText.h"

namespace furrow {

namespace {

// Lines held back for the frame's end, and at most kept while the log cannot be written.
constexpr size_t kMostUnwritten = 64 * 1024;

// A log is text: an existing file that holds a NUL byte near its start is something else (a
// database, a picture, a program) and is not to be written into.
bool holdsBinary(const std::string& head) { return head.find('\0') != std::string::npos; }

std::string errorText(const std::string& what, const std::filesystem::path& file) {
    return what + " " + printableText(file.string()) + ": " + std::strerror(errno);
}

}  // namespace

Log::Log() : fd_(STDERR_FILENO) {}

Log::~Log() {
    flush();
    if (!unwritten_.empty() && ownsFd_) {
        size_t lines = lost_;
        for (const char c : unwritten_) lines += c == '\n';
        std::fprintf(stderr, "furrow: the log %s could not be written (%s); its last %zu lines are lost\n",
                     shownName().c_str(), failure_.c_str(), lines);
    }
    if (ownsFd_) ::close(fd_);
}

void Log::openFile(const std::filesystem::path& file) {
    // No O_TRUNC: what the file holds stays. No link at the last step: a log path that is a link
    // would write into whatever it points to.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0600);
    if (fd < 0 && errno == ELOOP)
        throw std::runtime_error("cannot use " + printableText(file.string()) +
                                 " as the log: it is a symbolic link; give the file itself");
    if (fd < 0) throw std::runtime_error(errorText("cannot open log file", file));
    struct stat info {};
    ::fstat(fd, &info);
    const auto refuse = [&](const std::string& why) {
        ::close(fd);
        throw std::runtime_error("cannot use " + printableText(file.string()) + " as the log: " + why);
    };
    if (S_ISDIR(info.st_mode)) refuse("it is a folder");
    struct stat named {};
    if (S_ISREG(info.st_mode) && info.st_size > 0 &&
        (::lstat(file.c_str(), &named) != 0 || named.st_ino != info.st_ino || holdsBinary(GivenFile::head(file, 4096))))
        refuse("it exists and is not a log (it holds binary data)");
    // Opened without waiting (a pipe with no reader); written as any file is.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    flush();
    if (ownsFd_) ::close(fd_);
    fd_ = fd;
    ownsFd_ = true;
    file_ = file;
}

void Log::write(std::string_view line) {
    unwritten_ += line;
    unwritten_ += '\n';
    if (unwritten_.size() > kMostUnwritten) flush();
    if (seen_.find(line) == seen_.end()) seen_.emplace(line);
}

void Log::warn(std::string_view line) {
    flush();
    std::fprintf(stderr, "furrow: %.*s\n", static_cast<int>(line.size()), line.data());
}

bool Log::seen(std::string_view line) const { return seen_.find(line) != seen_.end(); }

void Log::flush() {
    if (unwritten_.empty()) return;
    std::string text;
    if (lost_ > 0) text = std::to_string(lost_) + " log lines were lost here (" + failure_ + ")\n";
    text += unwritten_;
    if (writeOut(text)) {
        if (!failure_.empty() && ownsFd_)
            std::fprintf(stderr, "furrow: the log %s can be written again\n", shownName().c_str());
        unwritten_.clear();
        lost_ = 0;
        failure_.clear();
        return;
    }
    if (failure_.empty()) {
        failure_ = std::strerror(errno);
        if (ownsFd_)
            std::fprintf(stderr,
                         "furrow: cannot write the log %s (%s); its lines are kept and written when it can be\n",
                         shownName().c_str(), failure_.c_str());
    }
    keepWithin(kMostUnwritten);
}

// All of `text`, or none of it where the log is a file of ours: a line cut short is cut off.
bool Log::writeOut(const std::string& text) {
    const off_t end = ownsFd_ ? ::lseek(fd_, 0, SEEK_END) : -1;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            // A line cut short is cut off again (if even that fails, it stays cut, and is written whole later).
            if (end >= 0 && done > 0 && ::ftruncate(fd_, end) == 0) done = 0;
            errno = error;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The latest lines, as many as fit; the oldest are counted as lost.
void Log::keepWithin(size_t bytes) {
    while (unwritten_.size() > bytes) {
        const size_t end = unwritten_.find('\n');
        unwritten_.erase(0, end == std::string::npos ? unwritten_.size() : end + 1);
        ++lost_;
    }
}

std::string Log::shownName() const { return printableText(file_.string()); }

}  // namespace furrow
