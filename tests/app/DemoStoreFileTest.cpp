#include "app/DemoStoreFile.h"

#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// The demo plays in a store of its own, in a folder only this user may enter, under a name
// nobody could take first, in the session's runtime folder; the folder goes with all the
// store's files (its log and journal too) when the run ends. Any other run, and a demo told
// its store by --prefs, use the store the options name.
TEST(DemoStoreFile, TheDemosStoreIsInAPrivateFolderOfItsOwnRemovedWithAllItsFiles) {
    TempDir dir;
    const ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
    Options options;
    options.prefs = dir / "player" / "prefs.sqlite";
    EXPECT_EQ(DemoStoreFile(options).path(), options.prefs);
    options.demo = true;
    {
        const DemoStoreFile first(options), second(options);
        EXPECT_NE(first.path().parent_path(), second.path().parent_path());
        for (const DemoStoreFile* file : {&first, &second}) {
            const fs::path folder = file->path().parent_path();
            EXPECT_EQ(folder.parent_path(), dir.path());
            EXPECT_EQ(folder.filename().string().rfind("furrow-demo-", 0), 0u) << folder;
            EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
        }
        PreferenceStore store(first.path(), nullptr);
        store.setInt("Level", 3);
        EXPECT_TRUE(fs::exists(first.path()));
    }
    EXPECT_TRUE(fs::is_empty(dir.path())) << "the demo's folders are gone";
    options.prefsGiven = true;
    EXPECT_EQ(DemoStoreFile(options).path(), options.prefs);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace furrow::test
