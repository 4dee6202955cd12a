#include <gtest/gtest.h>

#include "app/Options.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

TEST(Options, TheStoreAndScreenshotsLiveInThePlayersDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;  // null: none can be named
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/furrow"},
        {"", "/home/me", "/home/me/.local/share/furrow"},
        {"data/me", "/home/me", "/home/me/.local/share/furrow"},  // relative: ignored
        {nullptr, "/home/me", "/home/me/.local/share/furrow"},
        {nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        if (!c.folder) {
            EXPECT_THROW(Options::parse({}), UsageError) << "without a folder the store needs --prefs";
            const Options o = Options::parse({"--prefs", "p.sqlite"});
            EXPECT_TRUE(o.screenshots.empty());
            continue;
        }
        const Options o = Options::parse({});
        EXPECT_EQ(o.prefs, std::filesystem::path(c.folder) / "prefs.sqlite");
        EXPECT_EQ(o.screenshots, std::filesystem::path(c.folder) / "screenshots");
    }
}

}  // namespace
}  // namespace furrow::test
