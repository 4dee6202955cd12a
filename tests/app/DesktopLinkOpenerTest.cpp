/*
 * Checks what the player is told when a web link is opened, by putting a small shell script in
 * place of xdg-open and polling the opener as frames would. Opening succeeds at once in every
 * case; a failure shows up later as a notice.
 */
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "app/DesktopLinkOpener.h"
#include "engine/core/Notices.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

constexpr const char* kLink = "https://play.google.com/store/apps/details?id=com.furrow.farming";

// What the player is told, frame after frame for up to a second, while the opener's
// xdg-open (a stand-in first on the PATH, or none) comes back.
std::vector<std::string> noticesAfterOpening(const std::string& xdgOpen) {
    TempDir bin;
    if (!xdgOpen.empty()) {
        writeFile(bin / "xdg-open", "#!/bin/sh\n" + xdgOpen + "\n");
        chmod((bin / "xdg-open").c_str(), 0700);
    }
    // The temporary folder is the whole PATH, so a real xdg-open cannot be found. The scripts
    // still run, as they name /bin/sh in full and use shell built-ins.
    const ScopedEnv path("PATH", bin.path().string());
    Notices notices;
    DesktopLinkOpener opener(notices);
    EXPECT_TRUE(opener.open(kLink));
    std::vector<std::string> shown;
    // 40 frames of 25 ms make the second; a notice ends the wait early, while the silent case
    // takes all of it.
    for (int frame = 0; frame < 40 && shown.empty(); ++frame) {
        opener.openFrame();
        for (const Notices::Notice& n : notices.shown()) shown.push_back(n.text);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return shown;
}

TEST(DesktopLinkOpener, WhenNoBrowserStartsThePlayerIsToldWithTheLinkAndOtherwiseNothing) {
    const std::vector<std::string> told = {DesktopLinkOpener::failureText(kLink)};
    struct Case {
        const char* what;
        std::string xdgOpen;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"no xdg-open on the system", "", told},
        {"xdg-open finds no browser", "exit 3", told},
        {"the browser fails to start", "exit 4", told},
        {"killed before it could", "kill -9 $$", told},
        {"the browser opens the link", "[ \"$1\" = '" + std::string(kLink) + "' ] || exit 1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(noticesAfterOpening(c.xdgOpen), c.notices) << c.what;
    // The cases compare with failureText itself, so its wording is pinned here.
    EXPECT_EQ(told[0], std::string("Could not start a web browser for ") + kLink);
}

}  // namespace
}  // namespace furrow::test
