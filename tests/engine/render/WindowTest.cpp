/*
 * Checks that opening a hidden Window without a session bus address neither runs dbus-launch nor
 * leaves the bus variable set. The test changes PATH and the bus address for the whole process, so
 * it saves both first and puts them back on the skip path as well as the normal one.
 */
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/TestSupport.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;

// Copies the value, since the pointer from getenv may not survive a later setenv, and keeps unset
// apart from empty.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

// Without a session bus, opening the window must not have libdbus start a helper for one: a
// dbus-launch first on the PATH notes each time it is run.
TEST(WindowTest, NoSessionBusStartsNoHelper) {
    test::offscreenVideo(true);
    test::TempDir dir;
    const fs::path launched = dir / "launched";
    // The decoy leaves a file behind as proof that it ran, then fails.
    test::writeFile(dir / "dbus-launch", "#!/bin/sh\ntouch '" + launched.string() + "'\nexit 1\n");
    fs::permissions(dir / "dbus-launch", fs::perms::owner_all);
    const auto path = variable("PATH"), bus = variable("DBUS_SESSION_BUS_ADDRESS");
    setenv("PATH", (dir.path().string() + ":" + path.value_or("/usr/bin:/bin")).c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::optional<std::string> busDuring;
    try {
        Window::Settings settings;
        settings.hidden = true;
        settings.width = 64;
        settings.height = 64;
        const Window window(settings);
        // Read while the window is still open, before restore() would hide a change.
        busDuring = variable("DBUS_SESSION_BUS_ADDRESS");
    } catch (const NoDisplayError&) {
        restore("PATH", path);
        restore("DBUS_SESSION_BUS_ADDRESS", bus);
        GTEST_SKIP() << "no display";
    }
    restore("PATH", path);
    restore("DBUS_SESSION_BUS_ADDRESS", bus);
    EXPECT_FALSE(fs::exists(launched)) << "dbus-launch was run";
    EXPECT_EQ(busDuring, std::nullopt) << "the environment is left as it was";
}

}  // namespace
}  // namespace furrow
