#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"
#include "tests/app/RunningGame.h"

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// What a run that ended cleanly leaves: the store with what was written, closed (its log folded
// in and gone), and no lock file; empty when all is so.
std::string closedStoreProblems(const fs::path& store, int level) {
    std::string problems;
    for (const char* left : {"-wal", ".lock"})
        if (fs::exists(store.string() + left)) problems += store.filename().string() + left + " left; ";
    if (const int got = PreferenceStore(store, nullptr).getInt("Level"); got != level)
        problems += "Level " + std::to_string(got) + "; ";
    return problems;
}

std::vector<std::string> headless(const TempDir& dir) {
    return {"--headless", "--prefs",  (dir / "prefs.sqlite").string(), "--scenes", (dir / "scenes").string(), "--scene",
            "Small",      "--script", (dir / "run.furrow").string()};
}

// The peak of address space a headless run of the small scene takes, read while it waits.
long peakKb(const TempDir& dir) {
    writeFile(dir / "run.furrow", "frames 3\n" + RunningGame::pad("measured"));
    RunningGame game(headless(dir), dir / "err.txt");
    if (!game.arrived()) return 0;
    std::ifstream status("/proc/" + std::to_string(game.pid()) + "/status");
    long kb = 0;
    for (std::string word; status >> word;)
        if (word == "VmPeak:" && status >> kb) break;
    game.waitFor("measured");
    game.wait();
    return kb;
}

// An exception that reaches the frame loop (here the memory a scene's load asks for, past the
// run's limit) ends the run as any end does: the store committed and closed, one line on
// standard error, and status 3 for an internal error.
TEST(RunEnd, AnExceptionInAFrameEndsTheRunCleanlyWithStatus3) {
#ifdef FURROW_LEAK_CHECKED
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    TempDir dir;
    writeFile(dir / "scenes" / "Small.json", R"({"objects": []})");
    // As many objects as a scene may hold: some 35 MB more than the small scene takes.
    writeFile(dir / "scenes" / "Big.json",
              R"({"objects": [{"repeat": {"count": 33333}, "object": )"
              R"({"name": "c{n}", "position": [1, 2, 3], "children": [{"name": "a"}, {"name": "b"}]}}]})");
    const long peak = peakKb(dir);
    ASSERT_GT(peak, 0);
    writeFile(dir / "run.furrow", "set int Level 4\nframes 2\nscene Big\nframes 3\n");
    RunningGame game(headless(dir), dir / "err.txt", [peak] {
        const rlim_t bytes = static_cast<rlim_t>(peak + 12 * 1024) * 1024;
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_EQ(game.wait(), 3);
    EXPECT_EQ(readFile(dir / "err.txt"), "furrow: internal error: std::bad_alloc\n");
    EXPECT_EQ(closedStoreProblems(dir / "prefs.sqlite", 4), "");
}

// SIGTERM, SIGINT and SIGHUP end a run cleanly whether it is headless or in a window: the store
// committed and closed, a line that says which signal, and the process ends by it.
TEST(RunEnd, EachStopSignalEndsTheRunCleanlyHeadlessOrWindowed) {
    offscreenVideo(true);
    const ScopedEnv noSoundCard("ALSOFT_DRIVERS", "null");
    const struct {
        int signal;
        const char* name;
    } signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const bool windowed : {false, true}) {
        for (const auto& s : signals) {
            const std::string what = std::string(s.name) + (windowed ? " in a window" : " headless");
            TempDir dir;
            writeFile(dir / "scenes" / "Small.json", R"({"objects": []})");
            writeFile(dir / "run.furrow", "set int Level 7\nframes 2\nprint ready\nframes 100000000\n");
            std::vector<std::string> args = headless(dir);
            if (windowed) args.erase(args.begin());
            RunningGame game(args, dir / "err.txt");
            ASSERT_TRUE(game.waitFor("ready")) << what;
            ::kill(game.pid(), s.signal);
            EXPECT_EQ(game.wait(), 128 + s.signal) << what << ": " << readFile(dir / "err.txt");
            EXPECT_EQ(readFile(dir / "err.txt"), "furrow: ended by " + std::string(s.name) + "\n") << what;
            EXPECT_EQ(closedStoreProblems(dir / "prefs.sqlite", 7), "") << what;
        }
    }
}

// The X server of the game's window goes away: the run ends cleanly, with status 3 and a line
// that says so (Xlib ended it with status 1 before, the store left open).
TEST(RunEnd, ALostDisplayEndsTheRunCleanlyWithStatus3) {
    int number = 0;
    for (int n = 140; n < 200 && number == 0; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            number = n;
    const pid_t server = fork();
    if (server == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        const std::string display = ":" + std::to_string(number);
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr);
        _exit(127);
    }
    for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); ++i) ::usleep(50000);
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ::kill(server, SIGKILL);
        ::waitpid(server, nullptr, 0);
        GTEST_SKIP() << "no X server to lose (Xvfb)";
    }
    const ScopedEnv display("DISPLAY", ":" + std::to_string(number));
    const ScopedEnv onX("SDL_VIDEODRIVER", "x11");
    const ScopedEnv noSoundCard("ALSOFT_DRIVERS", "null");
    TempDir dir;
    writeFile(dir / "scenes" / "Small.json", R"({"objects": []})");
    writeFile(dir / "run.furrow", "set int Level 9\nframes 2\nprint ready\nseconds 600\n");
    std::vector<std::string> args = headless(dir);
    args.erase(args.begin());
    RunningGame game(args, dir / "err.txt");
    ASSERT_TRUE(game.waitFor("ready")) << readFile(dir / "err.txt");
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    EXPECT_EQ(game.wait(), 3);
    EXPECT_EQ(readFile(dir / "err.txt"),
              "furrow: lost the display (the connection to its X server broke); the game has ended\n");
    EXPECT_EQ(closedStoreProblems(dir / "prefs.sqlite", 9), "");
}

}  // namespace
}  // namespace furrow::test
