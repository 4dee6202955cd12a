/*
 * Runs the real game binary on troublesome files and checks how it ends. Each row of a table holds
 * a function that fills a fresh folder, one that builds the arguments, and the exit status and
 * error text expected. The loop records the store's values and the other files' bytes, starts the
 * binary in a child process through runBounded, then checks status, error output, peak memory and
 * files. A row's files have to be made first, since both the record and the run read them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "tests/app/BinaryRun.h"

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// What one run left behind. The status is the exit code, or 128 plus the signal number when a
// signal ended the run.
struct Measured {
    int status = -1;
    std::string err;
    std::string out;
    long maxResidentKb = 0;
};

// Runs the binary headless in `dir` with its own store, with a minute of processor time at most,
// and measures its peak resident memory.
Measured runBounded(const TempDir& dir, std::vector<std::string> args) {
    std::vector<std::string> all = {FURROW_BINARY, "--headless", "--prefs", (dir / "prefs.sqlite").string()};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child == 0) {
        // Limits outlive execv, so this one binds the game. It counts processor time, not waiting,
        // and a run that uses up its 60 seconds is killed by a signal, which no expected status
        // matches.
        const rlimit cpu{60, 60};
        setrlimit(RLIMIT_CPU, &cpu);
        const int out = open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        // execv wants a null-terminated array of writable char pointers. These point into the
        // strings of `all`, which must therefore stay alive and unchanged until the call.
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output that
        // fork copied from the test process, which could otherwise run or appear twice.
        _exit(127);
    }
    int status = 0;
    // wait4 reports the usage of this child, while getrusage for children would give the largest
    // peak of all runs so far.
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Measured m;
    // A crash by signal 11 gives 139, so it cannot be mistaken for the 0 or 2 that the cases
    // expect.
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    m.err = readFile(dir / "err.txt");
    m.out = readFile(dir / "out.txt");
    // Linux gives this peak in kilobytes.
    m.maxResidentKb = usage.ru_maxrss;
    return m;
}

// Builds the text in two flat loops, so the depth costs no recursion here. nested(2) gives two
// objects, the second in the first's children, with an empty list of its own.
std::string nested(int depth) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s + "]}";
}

// The count is pasted in as raw JSON, so it can be a number or a list such as [2, 3]. The object
// can be a repeat block too, which multiplies the copies: 1000 within 1000 asks for a million.
std::string repeat(const std::string& count, const std::string& object = R"({"name": "copy {n}"})") {
    return R"({"objects": [{"repeat": {"count": )" + count + R"(}, "object": )" + object + "}]}";
}

// A chain of prefabs, each holding the next: deeper than any scene needs.
void prefabChain(const TempDir& dir, int length) {
    // Length 100 writes P0 to P99, each with the next as its child, and P100 below closes the
    // chain, 101 files in all.
    for (int i = 0; i < length; ++i)
        writeFile(dir / "scenes" / "prefabs" / ("P" + std::to_string(i) + ".json"),
                  R"({"object": {"name": "p", "children": [{"prefab": "P)" + std::to_string(i + 1) + R"("}]}})");
    writeFile(dir / "scenes" / "prefabs" / ("P" + std::to_string(length) + ".json"), R"({"object": {"name": "end"}})");
}

struct HostileCase {
    const char* name;
    std::function<void(const TempDir&)> make;      // writes the scene "Hostile" and whatever else
    std::function<std::vector<std::string>(const TempDir&)> args;
    int status;
    std::string err;  // what standard error must hold
};

std::vector<std::string> playHostile(const TempDir& dir) {
    return {"--scenes", (dir / "scenes").string(), "--scene", "Hostile", "--script", (dir / "run.furrow").string()};
}

void scene(const TempDir& dir, const std::string& json) {
    writeFile(dir / "scenes" / "Hostile.json", json);
    writeFile(dir / "run.furrow", "frames 1\n");
}

// Files made to break the game: each is refused with a clear line and status 2, or handled, in
// bounded time and memory, and the player's store is never harmed.
TEST(HostileFiles, AreRefusedClearlyOrHandledInBoundedTimeAndMemory) {
    const HostileCase cases[] = {
        {"a number too large for a double, alone", [](const TempDir& d) { scene(d, "1e999"); }, playHostile, 2,
         "Hostile.json: /: invalid JSON: number overflow parsing '1e999'"},
        {"a number too large for a double, in a field",
         [](const TempDir& d) { scene(d, R"({"objects": [{"name": "x", "position": [0, 1e999, 0]}]})"); }, playHostile, 2,
         "invalid JSON: number overflow parsing '1e999'"},
        {"a number too large for a float", [](const TempDir& d) { scene(d, R"({"objects": [{"scale": 1e300}]})"); },
         playHostile, 2, "Hostile.json: /objects/0/scale: number out of range: 1e+300"},
        {"an integer too large for any integer",
         [](const TempDir& d) {
             scene(d, R"({"objects": [{"repeat": {"count": 18446744073709551615}, "object": {}}]})");
         },
         playHostile, 2, "/objects/0/repeat/count: integer out of range: 18446744073709551615"},
        {"children nested 20,000 deep", [](const TempDir& d) { scene(d, nested(20000)); }, playHostile, 2,
         "Hostile.json: /: invalid JSON at line 1, column "},
        {"children nested 70 deep", [](const TempDir& d) { scene(d, nested(70)); }, playHostile, 2,
         "objects nested more than 64 deep"},
        {"prefabs nested 100 deep",
         [](const TempDir& d) {
             // Each prefab here has a name of its own, so the depth limit of 64 has to stop the
             // chain, not the check for a prefab that includes itself.
             prefabChain(d, 100);
             scene(d, R"({"objects": [{"prefab": "P0"}]})");
         },
         playHostile, 2, "objects nested more than 64 deep"},
        {"a prefab that includes itself",
         [](const TempDir& d) {
             writeFile(d / "scenes" / "prefabs" / "Loop.json", R"({"object": {"name": "l", "children": [{"prefab": "Loop"}]}})");
             scene(d, R"({"objects": [{"prefab": "Loop"}]})");
         },
         playHostile, 2, "/object/children/0/prefab: prefab \"Loop\" includes itself"},
        {"repeat counts whose product overflows",
         [](const TempDir& d) { scene(d, repeat("[2147483647, 2147483647, 2147483647]")); }, playHostile, 2,
         "/objects/0/repeat/count: too many copies (a scene holds at most 100000 objects)"},
        {"a block repeated a billion times", [](const TempDir& d) { scene(d, repeat("1000000000")); }, playHostile, 2,
         "too many copies"},
        {"repeats within repeats, a million copies",
         [](const TempDir& d) { scene(d, repeat("1000", R"({"repeat": {"count": 1000}, "object": {"name": "c"}})")); },
         playHostile, 2, "too many objects (a scene holds at most 100000)"},
        {"a scene file of 20 MB",
         [](const TempDir& d) { scene(d, R"({"objects": [], "_": ")" + std::string(20 << 20, 'x') + "\"}"); }, playHostile, 2,
         "Hostile.json: too large"},
        {"a store with a key a megabyte long",
         [](const TempDir& d) {
             // The temporary store is gone at the end of the statement, before the loop reads the
             // file and the binary opens it.
             PreferenceStore(d / "prefs.sqlite", nullptr).setInt(std::string(1 << 20, 'k'), 7);
             scene(d, R"({"objects": []})");
             // Has to follow scene(), which writes a run.furrow of its own and would replace this
             // one.
             writeFile(d / "run.furrow", "frames 1\nprint ok\n");
         },
         playHostile, 0, ""},
        {"a folder as the script",
         [](const TempDir& d) { fs::create_directories(d / "scripts"); },
         [](const TempDir& d) { return std::vector<std::string>{"--script", (d / "scripts").string()}; }, 2,
         "error: cannot read the script " },
        {"a float too large for a float", [](const TempDir& d) { writeFile(d / "run.furrow", "set float Rotatespeed 1e300\n"); },
         [](const TempDir& d) { return std::vector<std::string>{"--script", (d / "run.furrow").string()}; }, 2,
         "script:1: not a number that fits a float: \"1e300\""},
        {"the log over the store",
         [](const TempDir& d) {
             PreferenceStore(d / "prefs.sqlite", nullptr).setInt("UnlockedLevel", 9);
             writeFile(d / "run.furrow", "frames 1\n");
         },
         [](const TempDir& d) {
             return std::vector<std::string>{"--log", (d / "prefs.sqlite").string(), "--script", (d / "run.furrow").string()};
         },
         2, "a file the game uses; give the log a file of its own"},
        {"the log over the script",
         [](const TempDir& d) { writeFile(d / "run.furrow", "frames 1\n"); },
         [](const TempDir& d) {
             return std::vector<std::string>{"--log", (d / "run.furrow").string(), "--script", (d / "run.furrow").string()};
         },
         2, "a file the game uses; give the log a file of its own"},
        {"the log over the ads settings",
         [](const TempDir& d) {
             writeFile(d / "ads.json", R"({"admob": {"fill": [false]}})");
             writeFile(d / "run.furrow", "frames 1\n");
         },
         [](const TempDir& d) {
             return std::vector<std::string>{"--log", (d / "ads.json").string(), "--ads", (d / "ads.json").string(), "--script",
                                             (d / "run.furrow").string()};
         },
         2, "a file the game uses; give the log a file of its own"},
        {"the log over a scene",
         [](const TempDir& d) { scene(d, R"({"objects": []})"); },
         [](const TempDir& d) {
             auto args = playHostile(d);
             args.insert(args.end(), {"--log", (d / "scenes" / "Hostile.json").string()});
             return args;
         },
         2, "is in the scenes folder"},
        {"the log over a file that is not a log",
         [](const TempDir& d) {
             // The length is given because the text holds null bytes: without it the string would
             // end after the first 8 of the 16.
             writeFile(d / "picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
             writeFile(d / "run.furrow", "frames 1\n");
         },
         [](const TempDir& d) {
             return std::vector<std::string>{"--log", (d / "picture.png").string(), "--script", (d / "run.furrow").string()};
         },
         2, "picture.png as the log: it exists and is not a log"},
    };
    for (const HostileCase& c : cases) {
        TempDir dir;
        c.make(dir);
        // Without a store the record is "{}", so a store the run makes has to read back the same.
        const auto before = fs::exists(dir / "prefs.sqlite") ? PreferenceStore(dir / "prefs.sqlite", nullptr).toJson() : "{}";
        // Listed before the run, so that out.txt, err.txt and whatever else the run adds are not
        // compared.
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file()) files.push_back(e.path());
        std::vector<std::string> contents;
        for (const auto& f : files) contents.push_back(readFile(f));

        const Measured m = runBounded(dir, c.args(dir));

        EXPECT_EQ(m.status, c.status) << c.name << ": " << m.err;
        EXPECT_NE(m.err.find(c.err), std::string::npos) << c.name << ": " << m.err;
        // For "error: x" and a newline, 9 characters, the first newline is at 8, the last place,
        // so a second line or a missing newline fails. Empty output passes.
        EXPECT_EQ(m.err.find('\n'), m.err.empty() ? std::string::npos : m.err.size() - 1) << c.name << ": one line";
        EXPECT_LT(m.maxResidentKb, 400 * 1024) << c.name;
        for (size_t i = 0; i < files.size(); ++i) {
            // The store is left to the comparison of its values below, since its bytes may differ
            // while its values do not.
            if (files[i].filename() != "prefs.sqlite") {
                EXPECT_EQ(readFile(files[i]), contents[i]) << c.name << ": " << files[i] << " changed";
            }
        }
        if (fs::exists(dir / "prefs.sqlite")) {
            EXPECT_EQ(PreferenceStore(dir / "prefs.sqlite", nullptr).toJson(), before) << c.name << ": the store changed";
        }
    }
}

}  // namespace
}  // namespace furrow::test
