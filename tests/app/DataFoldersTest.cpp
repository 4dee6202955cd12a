/*
 * Checks where the game looks for its data and fonts, using made-up search paths and small folder
 * trees in a temporary directory. The candidates are compared as paths alone, while the searches
 * for scenes and fonts need real files, since what a folder holds decides whether it is taken.
 */
#include <gtest/gtest.h>

#include "app/DataFolders.h"
#include "tests/TestSupport.h"

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

TEST(DataFolders, BesideTheBinaryThenItsPrefixThenTheDataDirsInTheirOrder) {
    const auto tried = DataFolders::candidates("/opt/game/bin/furrow", "/first:/second::relative:/first/");
    // Guards the indexing and the tail below. The size is a lower bound and the data dirs are read
    // from the end, so further candidates may stand between.
    ASSERT_GE(tried.size(), 4u);
    EXPECT_EQ(tried[0], fs::path("/opt/game/bin"));
    EXPECT_EQ(tried[1], fs::path("/opt/game/share/furrow")) << "the prefix the binary sits in";
    const std::vector<fs::path> tail(tried.end() - 2, tried.end());
    EXPECT_EQ(tail, (std::vector<fs::path>{"/first/furrow", "/second/furrow"}))
        << "empty and relative entries skipped, repeats once";
    // An empty list and a null one both fall back to the standard dirs. The cast gives both
    // elements one type, which the braced list needs.
    for (const char* unset : {"", static_cast<const char*>(nullptr)}) {
        const auto fallback = DataFolders::candidates("/opt/game/bin/furrow", unset);
        const std::vector<fs::path> last(fallback.end() - 2, fallback.end());
        EXPECT_EQ(last, (std::vector<fs::path>{"/usr/local/share/furrow", "/usr/share/furrow"}));
    }
}

TEST(DataFolders, TheFirstFolderThatHoldsScenesWins) {
    TempDir dir;
    writeFile(dir / "installed" / "scenes" / "Splash.json", "{}");
    writeFile(dir / "system" / "scenes" / "Splash.json", "{}");
    writeFile(dir / "empty" / "fonts" / "x.ttf", "");
    // The folder "empty" comes first but has fonts and no scenes, so it is passed over;
    // "installed" and "system" both qualify, and order decides.
    EXPECT_EQ(DataFolders::find({dir / "empty", dir / "installed", dir / "system"}), dir / "installed");
    EXPECT_EQ(DataFolders::find({dir / "empty", dir / "nowhere"}), std::nullopt);
}

TEST(DataFolders, TheFontsAreTheDataFoldersOwnElseTheFirstSystemFolderThatHoldsDejaVuSans) {
    TempDir dir;
    writeFile(dir / "own" / "fonts" / "DejaVuSans.ttf", "");
    fs::create_directories(dir / "bare" / "scenes");
    // This folder exists without the font file, which shows that the search looks for the face and
    // not just its directory.
    fs::create_directories(dir / "emptyShare" / "fonts" / "truetype" / "dejavu");
    writeFile(dir / "share" / "fonts" / "truetype" / "dejavu" / "DejaVuSans.ttf", "");
    writeFile(dir / "later" / "fonts" / "truetype" / "dejavu" / "DejaVuSans.ttf", "");
    const std::string dirs = (dir / "emptyShare").string() + ":" + (dir / "share").string() + ":" +
                             (dir / "later").string();
    EXPECT_EQ(DataFolders::fonts(dir / "own", dirs.c_str()), dir / "own" / "fonts");
    EXPECT_EQ(DataFolders::fonts(dir / "bare", dirs.c_str()), dir / "share" / "fonts" / "truetype" / "dejavu")
        << "a folder without the face is passed over";
    EXPECT_EQ(DataFolders::fonts(std::nullopt, dirs.c_str()), dir / "share" / "fonts" / "truetype" / "dejavu");
    EXPECT_EQ(DataFolders::fonts(dir / "bare", (dir / "emptyShare").string().c_str()), fs::path())
        << "none found: the fonts' own default";
}

}  // namespace
}  // namespace furrow::test
