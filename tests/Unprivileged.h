#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace furrow::test {

// Root writes through any file permission, so a test of a read-only folder or file runs its
// body as the unprivileged user "nobody" when the tests run as root.
constexpr uid_t kNobody = 65534;

inline bool runningAsRoot() { return geteuid() == 0; }

// Gives `path` and everything below it to the user the body runs as (nothing to do unless root).
inline void handOver(const std::filesystem::path& path) {
    if (!runningAsRoot()) return;
    const auto give = [](const std::filesystem::path& p) {
        if (::lchown(p.c_str(), kNobody, kNobody) != 0)
            throw std::runtime_error("cannot hand " + p.string() + " over to nobody");
    };
    give(path);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored)) give(entry.path());
}

// Runs `body` in a child process as that user and returns what it returned: the problems it
// found, empty when there were none.
inline std::string unprivileged(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string problems;
        if (runningAsRoot() && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) problems = "cannot become nobody";
        if (problems.empty()) problems = body();
        if (::write(pipeEnds[1], problems.data(), problems.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string problems;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        problems.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        problems += "\nthe test's child process died (status " + std::to_string(status) + ")";
    return problems;
}

// The words that run a program as that user ("" when not root).
inline std::string unprivilegedPrefix() {
    return runningAsRoot() ? "setpriv --reuid=" + std::to_string(kNobody) + " --regid=" + std::to_string(kNobody) +
                                 " --clear-groups "
                           : "";
}

}  // namespace furrow::test
