#include "app/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace furrow {

void DesktopLinkOpener::launch(const std::string& link) {
    std::string program = "xdg-open";
    std::string argument = link;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return;
    // Reaped in the background, so the game never waits for the browser.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace furrow
