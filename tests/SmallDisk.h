#pragma once
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace furrow::test {

// A file system of `bytes` (a tmpfs with size=) mounted at `folder` for `body` alone: the body
// runs in a child process with a mount namespace of its own (and, when the tests do not run as
// root, a user namespace in which it may mount), so no other process sees the mount and it goes
// with the child. Returns the problems the body found, empty when there were none; `skipped`
// says why when this machine allows no such mount (no namespaces), and the body did not run.
struct SmallDiskResult {
    std::string problems;
    std::string skipped;
};

namespace smalldisk {

inline bool writeText(const char* file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    return static_cast<bool>(out.flush());
}

// Why the namespace or the mount could not be made; empty once the tmpfs is there.
inline std::string mountPrivately(const std::filesystem::path& folder, std::size_t bytes, bool readOnly) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("unshare with a user namespace: ") + std::strerror(errno);
        // Inside, the same user as outside, so files it makes are the tests' own.
        if (!writeText("/proc/self/setgroups", "deny") ||
            !writeText("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return "cannot map the user into its namespace";
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("private mounts: ") + std::strerror(errno);
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0), options.c_str()) !=
        0)
        return std::string("mount tmpfs: ") + std::strerror(errno);
    return {};
}

}  // namespace smalldisk

// `readOnly`: an empty file system that nothing may write, not even root.
inline SmallDiskResult onSmallDisk(const std::filesystem::path& folder, std::size_t bytes,
                                   const std::function<std::string()>& body, bool readOnly = false) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {"no pipe", ""};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const std::string why = smalldisk::mountPrivately(folder, bytes, readOnly);
        // The first byte says whether the body ran.
        const std::string report = why.empty() ? "R" + body() : "S" + why;
        if (::write(pipeEnds[1], report.data(), report.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.empty()) return {"the test's child process died (status " + std::to_string(status) + ")", ""};
    if (report[0] == 'S') return {"", report.substr(1)};
    return {report.substr(1), ""};
}

// Fills the file system that holds `file` until no byte more fits, in `file`.
inline void fillUp(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string chunk(4096, 'x');
    while (::write(fd, chunk.data(), chunk.size()) > 0) {
    }
    for (char c = 'x'; ::write(fd, &c, 1) > 0;) {
    }
    ::close(fd);
}

}  // namespace furrow::test
