#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SavePace.h"
#include "tests/SmallDisk.h"
#include "tests/TestSupport.h"
#include "tests/app/RunningGame.h"

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// Each value is a few pages: more than the store's own log gives back when it is cut short,
// so while the disk is full the store cannot make room enough itself.
std::string valueOf(int i) { return std::to_string(i) + std::string(3000, 'v'); }

// Writes `count` keys named `prefix`0, 1, ... one a frame, as a game's components write theirs.
std::string writes(const std::string& prefix, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "set string " + prefix + std::to_string(i) + " " + valueOf(i) + "\nframes 1\n";
    return s;
}

// What the store on the disk lacks of the keys `prefix`0 ... written by writes().
std::string missing(const PreferenceStore& store, const std::string& prefix, int count) {
    std::string found;
    for (int i = 0; i < count; ++i) {
        const std::string key = prefix + std::to_string(i);
        if (store.getString(key) != valueOf(i)) found += key + " ";
    }
    return found;
}

// The store's file system fills up while the game writes, and room comes back while it still
// runs: the values written meanwhile are kept, the player is told that progress is not being
// saved (the notice goes when saving resumes), and once there is room every value reaches the
// disk, those written while it was full too. The log, on the same file system, is never cut
// mid-line and loses nothing: its lines wait in memory until they can be written.
TEST(FullDisk, TheStoreKeepsEveryValueWhileTheDiskIsFullAndSavesThemAllWhenRoomComesBack) {
    TempDir dir;
    const fs::path disk = dir / "disk";
    const SmallDiskResult result = onSmallDisk(disk, 4 << 20, [&] {
        std::string problems;
        writeFile(disk / "run.furrow",
                  writes("Before", 5) + RunningGame::pad("full") + writes("Full", 40) + RunningGame::pad("kept-full") +
                      "frames 1\n" + "expect notice \"Progress is not being saved: the disk is full (save file " +
                      (disk / "prefs.sqlite").string() + ")\"\n" + RunningGame::pad("room") + writes("After", 40) +
                      "expect no-notice \"Progress is not being saved\"\nframes 5\n");
        RunningGame game({"--headless", "--prefs", (disk / "prefs.sqlite").string(), "--log",
                          (disk / "log.txt").string(), "--scenes", (sourceDir() / "tests" / "scenes").string(),
                          "--scene", "Empty", "--script", (disk / "run.furrow").string()},
                         dir / "err.txt");
        if (!game.arrived()) return std::string("the game never came to the first meeting point");
        fillUp(disk / "filler");
        if (!game.waitFor("full")) return std::string("the game never got past the full disk");
        // The store may have cut its log short meanwhile: that room is taken too.
        if (!game.arrived()) return std::string("the game never came to the full disk's end");
        fillUp(disk / "filler2");
        if (!game.waitFor("kept-full")) return std::string("the game never got past the full disk's end");
        if (!game.arrived()) return std::string("the game never came to the second meeting point");
        fs::remove(disk / "filler");
        fs::remove(disk / "filler2");
        // Longer than the store waits between tries, however many it made meanwhile.
        std::this_thread::sleep_for(SavePace::kLongestWait + std::chrono::milliseconds(500));
        if (!game.waitFor("room")) return std::string("the game never got past the room coming back");
        if (const int status = game.wait(); status != 0) problems += "exit status " + std::to_string(status) + "; ";
        for (const char* left : {"prefs.sqlite-wal", "prefs.sqlite.lock"})
            if (fs::exists(disk / left)) problems += std::string(left) + " left; ";
        const PreferenceStore store(disk / "prefs.sqlite", nullptr);
        const std::string lost = missing(store, "Before", 5) + missing(store, "Full", 40) + missing(store, "After", 40);
        if (!lost.empty()) problems += "not saved: " + lost + "; ";
        const std::string log = readFile(disk / "log.txt");
        // The first values may still fit the last page the log had.
        if (log.find(" could not save \"Full") == std::string::npos ||
            log.find(" (database or disk is full); the values are kept") == std::string::npos ||
            log.find(" can save again; saved ") == std::string::npos)
            problems += "log: " + log + "; ";
        if (!log.empty() && log.back() != '\n') problems += "the log ends mid-line; ";
        if (log.find("lost") != std::string::npos) problems += "the log lost lines; ";
        return problems;
    });
    if (!result.skipped.empty()) GTEST_SKIP() << "no small file system to fill here: " << result.skipped;
    EXPECT_EQ(result.problems, "");
    const std::string err = readFile(dir / "err.txt");
    EXPECT_NE(err.find("furrow: cannot write the log " + (disk / "log.txt").string() + " (No space left on device)"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("furrow: the log " + (disk / "log.txt").string() + " can be written again"), std::string::npos)
        << err;
}

// A screenshot on a full disk is no 0-byte file said to be saved: the player is told it failed
// and why, and nothing of it is left. Nor does a fresh store write over a screenshot of an
// earlier run: its number is passed over.
TEST(FullDisk, AScreenshotIsSavedWholeAsANewFileOrTheNoticeSaysWhyNot) {
    offscreenVideo(true);
    const ScopedEnv noSoundCard("ALSOFT_DRIVERS", "null");
    TempDir dir;
    const fs::path disk = dir / "disk";
    const fs::path shots = disk / "furrow" / "screenshots";
    const ScopedEnv dataHome("XDG_DATA_HOME", disk.string());
    const ScopedEnv cacheHome("XDG_CACHE_HOME", (dir / "cache").string());
    const std::string press = "key down f12\nframes 1\nkey up f12\nframes 1\n";
    const SmallDiskResult result = onSmallDisk(disk, 4 << 20, [&] {
        std::string problems;
        fs::create_directories(shots);
        writeFile(shots / "Screenshot2.png", "an earlier run's");
        writeFile(dir / "run.furrow", "frames 2\n" + RunningGame::pad("full") + press +
                                          "expect notice \"No screenshot: cannot write " +
                                          (shots / "Screenshot3.png").string() + ": No space left on device\"\n" +
                                          RunningGame::pad("room") + press + "expect notice \"Screenshot saved in " +
                                          shots.string() + "\"\nframes 1\n");
        RunningGame game({"--prefs", (dir / "prefs.sqlite").string(), "--scene", "Level Selection", "--size", "320x200",
                          "--log", (dir / "log.txt").string(), "--script", (dir / "run.furrow").string()},
                         dir / "err.txt");
        if (!game.arrived()) return std::string("the game never came to the first meeting point");
        fillUp(disk / "filler");
        if (!game.waitFor("full")) return std::string("the game never got past the full disk");
        if (!game.arrived()) return std::string("the game never came to the second meeting point");
        fs::remove(disk / "filler");
        if (!game.waitFor("room")) return std::string("the game never got past the room coming back");
        if (const int status = game.wait(); status != 0) problems += "exit status " + std::to_string(status) + "; ";
        if (readFile(shots / "Screenshot2.png") != "an earlier run's")
            problems += "an earlier screenshot was written over; ";
        if (fs::exists(shots / "Screenshot3.png")) problems += "the failed screenshot is there; ";
        const std::string png = readFile(shots / "Screenshot4.png");
        if (png.size() < 100 || png.substr(1, 3) != "PNG") problems += "no whole Screenshot4.png; ";
        const auto files = std::distance(fs::directory_iterator(shots), fs::directory_iterator());
        if (files != 2) problems += std::to_string(files) + " files in the folder; ";
        return problems;
    });
    if (!result.skipped.empty()) GTEST_SKIP() << "no small file system to fill here: " << result.skipped;
    EXPECT_EQ(result.problems, "") << readFile(dir / "err.txt") << readFile(dir / "log.txt");
    EXPECT_EQ(PreferenceStore(dir / "prefs.sqlite", nullptr).getInt("capturescreenshot"), 4);
}

// The graphics driver's shader cache on a nearly full disk killed the game (SIGBUS) at its first
// shader, and could not work in a folder it cannot write: there it is off for the run, and the
// log says so.
TEST(FullDisk, ACrampedOrUnwritableCacheFolderTurnsTheDriversShaderCacheOff) {
    offscreenVideo(true);
    const ScopedEnv noSoundCard("ALSOFT_DRIVERS", "null");
    const ScopedEnv noChoice("MESA_SHADER_CACHE_DISABLE", nullptr);
    const ScopedEnv noFolder("MESA_SHADER_CACHE_DIR", nullptr);
    for (const bool readOnly : {false, true}) {
        const std::string what = readOnly ? "a read-only cache folder" : "a nearly full cache folder";
        TempDir dir;
        const fs::path cache = dir / "cache";
        const ScopedEnv cacheHome("XDG_CACHE_HOME", cache.string());
        writeFile(dir / "run.furrow", "frames 5\nexpect scene == \"Main Menu\"\n");
        const SmallDiskResult result = onSmallDisk(
            cache, 2 << 20,
            [&] {
                if (!readOnly) {
                    fillUp(cache / "filler");
                    fs::resize_file(cache / "filler", fs::file_size(cache / "filler") - (128 << 10));
                }
                RunningGame game({"--prefs", (dir / "prefs.sqlite").string(), "--scene", "Main Menu", "--size",
                                  "320x200", "--log", (dir / "log.txt").string(), "--script",
                                  (dir / "run.furrow").string()},
                                 dir / "err.txt");
                const int status = game.wait();
                return status == 0 ? std::string() : "exit status " + std::to_string(status) + "; ";
            },
            readOnly);
        if (!result.skipped.empty()) GTEST_SKIP() << "no small file system to fill here: " << result.skipped;
        EXPECT_EQ(result.problems, "") << what << ": " << readFile(dir / "err.txt");
        const std::string said = "the graphics driver's shader cache is off for this run: its folder " +
                                 (cache / "mesa_shader_cache").string() +
                                 (readOnly ? " cannot be written (Read-only file system)"
                                           : " has 0.1 MiB free, less than the 64.0 MiB it is to have");
        EXPECT_NE(readFile(dir / "log.txt").find(said), std::string::npos) << what << ": " << readFile(dir / "log.txt");
    }
}

}  // namespace
}  // namespace furrow::test
