#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/TestSupport.h"

namespace furrow::test {

// The real binary running beside the test, its standard output a pipe the test reads as the game
// goes: a script's `print` is how the game says where it is. A print longer than the pipe holds
// is a meeting point (pad()): the game waits inside it until the test reads it to its end, so
// what the test does before it reads the marker happens while the game stands still between two
// script lines.
class RunningGame {
public:
    // The pipe holds this much; a pad is longer, so the game waits in it.
    static constexpr int kPipeBytes = 4096;
    static std::string pad(const std::string& marker) {
        return "print " + std::string(16 * kPipeBytes, '.') + marker + "\n";
    }

    // `inChild` runs in the new process before the binary starts (a limit to set, say).
    RunningGame(const std::vector<std::string>& args, const std::filesystem::path& err,
                const std::function<void()>& inChild = {}) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        ::fcntl(ends[0], F_SETPIPE_SZ, kPipeBytes);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ends[1], 1);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(errFd, 2);
            if (inChild) inChild();
            std::vector<std::string> all = {FURROW_BINARY};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        out_ = ends[0];
    }
    ~RunningGame() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (out_ >= 0) ::close(out_);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Reads until the game has printed the line that ends with `marker` (true), or until it
    // ends or a minute passes.
    bool waitFor(const std::string& marker) {
        const std::string line = marker + "\n";
        while (read_.find(line) == std::string::npos) {
            if (!readSome()) return false;
        }
        read_.erase(0, read_.find(line) + line.size());
        return true;
    }
    // Reads until the game has begun printing anything: it stands in a pad's print now.
    bool arrived() { return !read_.empty() || readSome(); }

    // The exit status, or 128 + the signal that ended it; -1 after a minute.
    int wait() {
        if (status_ >= 0) return status_;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int raw = 0;
        while (::waitpid(pid_, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            drain();
            ::usleep(10000);
        }
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status_;
    }
    pid_t pid() const { return pid_; }

private:
    bool readSome() {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 60000) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        read_.append(buffer, static_cast<size_t>(n));
        // Only what follows the last pad matters.
        if (read_.size() > 1 << 20) read_.erase(0, read_.size() - (1 << 19));
        return true;
    }
    void drain() {
        pollfd p{out_, POLLIN, 0};
        while (::poll(&p, 1, 0) > 0 && readSome()) {
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::string read_;
};

}  // namespace furrow::test
