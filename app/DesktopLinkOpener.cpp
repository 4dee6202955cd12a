/*
 * Starts xdg-open for a link without waiting for it, and tells the player when that fails. Failed
 * links, from launch() or from its waiting thread, gather in the shared list under its mutex, and
 * openFrame() empties the list into notices.
 */
#include "app/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <utility>

#include "engine/core/Notices.h"

extern char** environ;

namespace furrow {

void DesktopLinkOpener::Failures::add(const std::string& link) {
    const std::lock_guard lock(mutex);
    links.push_back(link);
}

std::string DesktopLinkOpener::failureText(const std::string& link) {
    return "Could not start a web browser for " + link;
}

void DesktopLinkOpener::launch(const std::string& link) {
    // argv needs writable characters, so both strings are local copies that live until the spawn
    // call returns.
    std::string program = "xdg-open";
    std::string argument = link;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        failures_->add(link);
        return;
    }
    // Reaped in the background, so the game never waits for the browser; xdg-open fails when it
    // finds no browser to start.
    std::thread([pid, link, failures = failures_] {
        int status = 0;
        // A program ended by a signal counts as failed too, not just one with a non-zero status.
        if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) failures->add(link);
    }).detach();
}

void DesktopLinkOpener::openFrame() {
    std::vector<std::string> failed;
    {
        // The lock covers only the swap, so a waiting thread is not held up while notices are
        // shown.
        const std::lock_guard lock(failures_->mutex);
        failed.swap(failures_->links);
    }
    for (const std::string& link : failed) notices_.show(failureText(link));
}

}  // namespace furrow
