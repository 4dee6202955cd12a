#pragma once
#include <fcntl.h>
#include <unistd.h>

namespace furrow {

// Keeps standard error quiet while a device is probed: ALSA complains at length when there is
// no sound card, the display libraries when there is no display, and the caller reports the
// outcome in one line of its own.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace furrow
