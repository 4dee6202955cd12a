/*
 * Each test here starts the built game binary as a child process on a folder of awkward files and
 * judges it from outside, by exit status, error text, peak memory and what is left on disk. The
 * tests are tables of cases: a case writes its files into a fresh TempDir, runBounded forks, runs
 * and reaps the child, and the expectations read the returned Measured and the folder. Files must
 * therefore be in place, and stores closed, before the run. The child inherits the environment and
 * puts its store in the same folder unless the arguments name another, which lets a test open that
 * store afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "tests/app/BinaryRun.h"

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

struct Measured {
    // The exit code, or 128 plus the signal number if a signal ended the child: a run killed at
    // the deadline by SIGKILL (9) gives 137, which no case here expects.
    int status = -1;
    // Starts with a note about the timeout if the deadline passed, so a failed expectation that
    // prints it shows why the status is odd.
    std::string err;
    std::string out;
    // Taken from ru_maxrss, which Linux counts in kilobytes, so the limits in the tests are
    // written as megabytes times 1024.
    long maxResidentKb = 0;
};

// Runs the binary (headless unless `windowed`) in `dir` with its own store, with a minute of
// processor time and of real time at most (a read that waits for ever is killed), and measures
// its peak resident memory.
Measured runBounded(const TempDir& dir, std::vector<std::string> args, bool windowed = false) {
    std::vector<std::string> all = {FURROW_BINARY};
    if (!windowed) all.push_back("--headless");
    // A store given by the caller wins; otherwise the run gets prefs.sqlite in the case's own
    // folder, the path that the tests inspect before and after.
    if (std::find(args.begin(), args.end(), "--prefs") == args.end())
        all.insert(all.end(), {"--prefs", (dir / "prefs.sqlite").string()});
    all.insert(all.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child == 0) {
        // The limit survives execv, so it binds the game itself. It stops a busy loop; a read that
        // blocks uses no processor time, which is why the parent also keeps a deadline in real
        // time.
        const rlimit cpu{60, 60};
        setrlimit(RLIMIT_CPU, &cpu);
        // Files rather than pipes, because the parent reads the output only once the child has
        // ended: a full pipe would block a child that prints a lot.
        const int out = open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        // The pointers lead into the strings of `all`, so that vector must not change from here to
        // execv. The list has to end in a null pointer.
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output that the
        // child copied from the test process at the fork.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool killed = false;
    // With WNOHANG, wait4 returns 0 while the child still runs. The call that finally reaps it
    // also fills in the usage of this one child, which a total over all children would blur
    // between cases.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        // The signal is sent once, and the loop goes on until wait4 has reaped the child, so
        // status and usage are set on this path too.
        if (std::chrono::steady_clock::now() > deadline && !killed) {
            kill(child, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Measured m;
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (killed) m.err = "timed out after a minute; ";
    m.err += readFile(dir / "err.txt");
    m.out = readFile(dir / "out.txt");
    m.maxResidentKb = usage.ru_maxrss;
    return m;
}

// The brackets balance at any depth, so depth is the one thing wrong with the result. For depth 2
// it gives {"objects": [{"name": "n", "children": [{"name": "n", "children": []}]}]}.
std::string nested(int depth) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s + "]}";
}

// The count is pasted in as raw JSON, so a caller can pass one number or a list such as
// [2147483647, 2147483647, 2147483647], and the object may itself be another repeat.
std::string repeat(const std::string& count, const std::string& object = R"({"name": "copy {n}"})") {
    return R"({"objects": [{"repeat": {"count": )" + count + R"(}, "object": )" + object + "}]}";
}

// A chain of prefabs, each holding the next: deeper than any scene needs.
void prefabChain(const TempDir& dir, int length) {
    // Length 100 writes 101 files: P0 to P99 each name the next one, and P100 is a plain object
    // that ends the chain, so no prefab is missing and none includes itself.
    for (int i = 0; i < length; ++i)
        writeFile(dir / "scenes" / "prefabs" / ("P" + std::to_string(i) + ".json"),
                  R"({"object": {"name": "p", "children": [{"prefab": "P)" + std::to_string(i + 1) + R"("}]}})");
    writeFile(dir / "scenes" / "prefabs" / ("P" + std::to_string(length) + ".json"), R"({"object": {"name": "end"}})");
}

// One row of the table below. `make` runs first and `args` second, on the same folder, so the
// arguments can name files that `make` has written.
struct HostileCase {
    const char* name;
    std::function<void(const TempDir&)> make;  // writes the scene "Hostile" and whatever else
    std::function<std::vector<std::string>(const TempDir&)> args;
    // 2 where the game must refuse the input, 0 where it must cope with it and play.
    int status;
    // Matched as a substring, so a case gives just the telling part of the message; an empty
    // string matches whatever was printed.
    std::string err;  // what standard error must hold
};

// Leaves out --prefs, so runBounded adds the store of the case's folder.
std::vector<std::string> playHostile(const TempDir& dir) {
    return {"--scenes", (dir / "scenes").string(), "--scene", "Hostile", "--script", (dir / "run.furrow").string()};
}

// Also writes a valid script of one frame, so that the scene is what decides the run. A case that
// needs another script must write it after this call, or it is overwritten.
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
         [](const TempDir& d) { scene(d, R"({"objects": [{"name": "x", "position": [0, 1e999, 0]}]})"); }, playHostile,
         2, "invalid JSON: number overflow parsing '1e999'"},
        {"a number too large for a float", [](const TempDir& d) { scene(d, R"({"objects": [{"scale": 1e300}]})"); },
         playHostile, 2, "Hostile.json: /objects/0/scale: number out of range: 1e+300"},
        {"an integer too large for any integer",
         [](const TempDir& d) {
             // This is 2^64 - 1, which still fits an unsigned 64-bit integer. The expected message
             // names the field, not a parse error, so the refusal comes from the range check on
             // the count.
             scene(d, R"({"objects": [{"repeat": {"count": 18446744073709551615}, "object": {}}]})");
         },
         playHostile, 2, "/objects/0/repeat/count: integer out of range: 18446744073709551615"},
        {"children nested 20,000 deep", [](const TempDir& d) { scene(d, nested(20000)); }, playHostile, 2,
         "Hostile.json: /: invalid JSON at line 1, column "},
        {"children nested 70 deep", [](const TempDir& d) { scene(d, nested(70)); }, playHostile, 2,
         "objects nested more than 64 deep"},
        {"prefabs nested 100 deep",
         [](const TempDir& d) {
             // Each of these files is shallow on its own; the depth of 100 appears only as the
             // prefabs are put inside one another, and must meet the same limit of 64 as plain
             // children.
             prefabChain(d, 100);
             scene(d, R"({"objects": [{"prefab": "P0"}]})");
         },
         playHostile, 2, "objects nested more than 64 deep"},
        {"a prefab that includes itself",
         [](const TempDir& d) {
             // The expected message is about the cycle and gives the place of the inner reference,
             // so the loop has to be noticed as such before the limit on depth would end it.
             writeFile(d / "scenes" / "prefabs" / "Loop.json",
                       R"({"object": {"name": "l", "children": [{"prefab": "Loop"}]}})");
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
         [](const TempDir& d) { scene(d, R"({"objects": [], "_": ")" + std::string(20 << 20, 'x') + "\"}"); },
         playHostile, 2, "Hostile.json: too large"},
        {"a store with a key a megabyte long",
         [](const TempDir& d) {
             // The key is 1,048,576 characters long. The store is a temporary, destroyed at the
             // end of this statement, so it is no longer open in the test when the game starts.
             PreferenceStore(d / "prefs.sqlite", nullptr).setInt(std::string(1 << 20, 'k'), 7);
             scene(d, R"({"objects": []})");
             // Replaces the script that scene() has just written, so the order of these two lines
             // matters.
             writeFile(d / "run.furrow", "frames 1\nprint ok\n");
         },
         playHostile, 0, ""},
        {"a folder as the script", [](const TempDir& d) { fs::create_directories(d / "scripts"); },
         [](const TempDir& d) {
             return std::vector<std::string>{"--script", (d / "scripts").string()};
         },
         2, "error: cannot read the script "},
        {"a float too large for a float",
         [](const TempDir& d) { writeFile(d / "run.furrow", "set float Rotatespeed 1e300\n"); },
         [](const TempDir& d) {
             return std::vector<std::string>{"--script", (d / "run.furrow").string()};
         },
         2, "script:1: not a number that fits a float: \"1e300\""},
        {"the log over the store",
         [](const TempDir& d) {
             // A real value in the store gives the comparison after the run something to lose: a
             // log written over the file would change or destroy it.
             PreferenceStore(d / "prefs.sqlite", nullptr).setInt("UnlockedLevel", 9);
             writeFile(d / "run.furrow", "frames 1\n");
         },
         [](const TempDir& d) {
             // The log gets the same path that runBounded passes as --prefs, so the two options
             // clash without the case naming the store twice.
             return std::vector<std::string>{"--log", (d / "prefs.sqlite").string(), "--script",
                                             (d / "run.furrow").string()};
         },
         2, "a file the game uses; give the log a file of its own"},
        {"the log over the script", [](const TempDir& d) { writeFile(d / "run.furrow", "frames 1\n"); },
         [](const TempDir& d) {
             return std::vector<std::string>{"--log", (d / "run.furrow").string(), "--script",
                                             (d / "run.furrow").string()};
         },
         2, "a file the game uses; give the log a file of its own"},
        {"the log over the ads settings",
         [](const TempDir& d) {
             // The file is valid, so the refusal can only come from its being named as the log as
             // well.
             writeFile(d / "ads.json", R"({"admob": {"fill": [false]}})");
             writeFile(d / "run.furrow", "frames 1\n");
         },
         [](const TempDir& d) {
             return std::vector<std::string>{"--log",    (d / "ads.json").string(),  "--ads", (d / "ads.json").string(),
                                             "--script", (d / "run.furrow").string()};
         },
         2, "a file the game uses; give the log a file of its own"},
        {"the log over a scene", [](const TempDir& d) { scene(d, R"({"objects": []})"); },
         [](const TempDir& d) {
             auto args = playHostile(d);
             args.insert(args.end(), {"--log", (d / "scenes" / "Hostile.json").string()});
             return args;
         },
         2, "is in the scenes folder"},
        {"the log over a file that is not a log",
         [](const TempDir& d) {
             // The length of 16 must be given: the literal holds NUL bytes, and a string built
             // from the bare pointer would end at the first of them, after eight bytes.
             writeFile(d / "picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
             writeFile(d / "run.furrow", "frames 1\n");
         },
         [](const TempDir& d) {
             return std::vector<std::string>{"--log", (d / "picture.png").string(), "--script",
                                             (d / "run.furrow").string()};
         },
         2, "picture.png as the log: it exists and is not a log"},
    };
    for (const HostileCase& c : cases) {
        TempDir dir;
        c.make(dir);
        // The store is compared by its values as JSON, not by its bytes, since opening a database
        // can alter the file while the values stay the same. Where there is no store yet, "{}"
        // demands that one made by the run is empty.
        const auto before = fs::exists(dir / "prefs.sqlite") ? PreferenceStore(dir / "prefs.sqlite", nullptr).toJson()
                                                             : "{}";
        // Listed before the run, so the out.txt and err.txt that runBounded creates in the same
        // folder are not among the files that must stay unchanged. `contents` runs parallel to
        // `files`, index by index.
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file()) files.push_back(e.path());
        std::vector<std::string> contents;
        for (const auto& f : files) contents.push_back(readFile(f));

        const Measured m = runBounded(dir, c.args(dir));

        EXPECT_EQ(m.status, c.status) << c.name << ": " << m.err;
        EXPECT_NE(m.err.find(c.err), std::string::npos) << c.name << ": " << m.err;
        // Either nothing was printed, or the first newline is also the last character: for "abc\n"
        // the newline is found at 3 and the size is 4. A second line would put the first newline
        // earlier.
        EXPECT_EQ(m.err.find('\n'), m.err.empty() ? std::string::npos : m.err.size() - 1) << c.name << ": one line";
        // 400 MB, counted in kilobytes. A refusal that came only after building a huge scene would
        // show up here even with the right message.
        EXPECT_LT(m.maxResidentKb, 400 * 1024) << c.name;
        for (size_t i = 0; i < files.size(); ++i) {
            if (files[i].filename() != "prefs.sqlite") {
                EXPECT_EQ(readFile(files[i]), contents[i]) << c.name << ": " << files[i] << " changed";
            }
        }
        if (fs::exists(dir / "prefs.sqlite")) {
            EXPECT_EQ(PreferenceStore(dir / "prefs.sqlite", nullptr).toJson(), before)
                << c.name << ": the store changed";
        }
    }
}

// A file of the wrong kind where the game reads one: each is refused with its reason (the store
// is played in memory instead), in bounded time and memory: a named pipe would wait for ever for
// a writer, a device never ends.
TEST(HostileFiles, FilesOfAnotherKindAreRefusedWithoutWaitingOrReadingForEver) {
    const struct Kind {
        const char* name;
        // Must return void, because ASSERT_EQ leaves the function with a plain return when it
        // fails. It needs a path where nothing exists yet.
        std::function<void(const fs::path&)> make;
        const char* reason;
    } kinds[] = {
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "it is a named pipe, not a regular file"},
        {"an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "it is a device, not a regular file"},
        {"a random device", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
         "it is a device, not a regular file"},
    };
    const auto script = [](const TempDir& d) { return (d / "run.furrow").string(); };
    // A spot where the game reads a file. Each of the six places is tried with each of the three
    // kinds, which makes 18 runs.
    const struct Place {
        const char* name;
        std::function<fs::path(const TempDir&)> file;  // where the file of another kind goes
        std::function<std::vector<std::string>(const TempDir&)> args;
        // 2 where the game cannot go on without the file; 0 for the store and its log, which it
        // can do without.
        int status;
        std::function<std::string(const TempDir&)> err;  // what standard error must hold, before the reason
    } places[] = {
        {"scene", [](const TempDir& d) { return d / "scenes" / "Hostile.json"; }, playHostile, 2,
         [](const TempDir&) { return std::string("Hostile.json: "); }},
        {"prefab",
         [](const TempDir& d) {
             // Replaces the empty scene with one that uses the prefab, since otherwise nothing
             // would make the game open Thing.json.
             scene(d, R"({"objects": [{"prefab": "Thing"}]})");
             return d / "scenes" / "prefabs" / "Thing.json";
         },
         playHostile, 2, [](const TempDir&) { return std::string("Thing.json: "); }},
        {"script", [](const TempDir& d) { return d / "run.furrow"; }, playHostile, 2,
         [&](const TempDir& d) { return "error: cannot read the script " + script(d) + ": "; }},
        {"ads settings", [](const TempDir& d) { return d / "ads.json"; },
         [](const TempDir& d) {
             auto args = playHostile(d);
             args.insert(args.end(), {"--ads", (d / "ads.json").string()});
             return args;
         },
         2, [](const TempDir& d) { return "error: " + (d / "ads.json").string() + ": "; }},
        {"store", [](const TempDir& d) { return d / "prefs.sqlite"; }, playHostile, 0,
         [](const TempDir& d) { return "prefs store " + (d / "prefs.sqlite").string() + " cannot be written ("; }},
        {"store's log", [](const TempDir& d) { return d / "prefs.sqlite-wal"; }, playHostile, 0,
         [](const TempDir& d) {
             // Here the bracket opens with the file's name, which serves as the subject of the
             // reason that follows; the loop below drops the "it " to fit.
             return "prefs store " + (d / "prefs.sqlite").string() + " cannot be written (prefs.sqlite-wal ";
         }},
    };
    for (const Place& place : places) {
        for (const Kind& kind : kinds) {
            const std::string name = std::string(place.name) + " as " + kind.name;
            TempDir dir;
            writeFile(dir / "scenes" / "Hostile.json", R"({"objects": []})");
            // For the two store cases this script also shows that play goes on: the value it sets
            // must still read back as 3 after two frames, though nothing can be saved.
            writeFile(dir / "run.furrow", "set int Level 3\nframes 2\nexpect int Level == 3\n");
            // Called after the good scene and script are written, because the prefab place
            // rewrites the scene as it returns its path.
            const fs::path file = place.file(dir);
            // Where the place is the scene or the script, a good file stands there already, and
            // mkfifo and create_symlink both fail on a path that exists.
            fs::remove(file);
            fs::create_directories(file.parent_path());
            kind.make(file);
            const Measured m = runBounded(dir, place.args(dir));
            std::string reason = kind.reason;
            // Turns "it is a device, not a regular file" into "is a device, not a regular file",
            // so the full text reads "(prefs.sqlite-wal is a device, ...".
            if (std::string(place.name) == "store's log") reason.replace(0, 3, "");
            EXPECT_EQ(m.status, place.status) << name << ": " << m.err;
            // The two parts are joined before the search, so the reason must follow directly on
            // the name of the right file.
            EXPECT_NE(m.err.find(place.err(dir) + reason), std::string::npos) << name << ": " << m.err;
            EXPECT_EQ(m.err.find('\n'), m.err.size() - 1) << name << ": one line";
            EXPECT_LT(m.maxResidentKb, 400 * 1024) << name;
            EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.lock")) << name;
        }
    }
}

// A file past the most the game reads of its kind is refused once that much is read, however
// large it is (these are sparse: a terabyte costs nothing on the disk), and the error names it.
TEST(HostileFiles, FilesPastTheirLimitAreRefusedNamingIt) {
    const auto run = [](const TempDir& d) { return (d / "run.furrow").string(); };
    const struct {
        const char* name;
        const char* file;
        // A 64-bit size: 1ull << 40 is a terabyte, which a 32-bit integer could not hold.
        std::uintmax_t size;
        std::function<std::vector<std::string>(const TempDir&)> args;
        const char* err;
    } cases[] = {
        {"a script of a terabyte", "run.furrow", 1ull << 40,
         [&](const TempDir& d) {
             return std::vector<std::string>{"--script", run(d)};
         },
         "run.furrow: too large (over 4 MiB, the most it may hold)"},
        {"ads settings of a gigabyte", "ads.json", 1ull << 30,
         [&](const TempDir& d) {
             return std::vector<std::string>{"--script", run(d), "--ads", (d / "ads.json").string()};
         },
         "ads.json: too large (over 1 MiB, the most it may hold)"},
        {"a scene of a terabyte", "scenes/Hostile.json", 1ull << 40, playHostile,
         "Hostile.json: too large (over 16 MiB, the most it may hold)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeFile(dir / "run.furrow", "frames 1\n");
        writeFile(dir / "scenes" / "Hostile.json", R"({"objects": []})");
        // Overwrites whichever file the case is about, including the good script or scene written
        // just before; the other files stay valid.
        writeFile(dir / c.file, "{}");
        // Grows the two bytes to the full size with a hole that reads as zeros, so the file looks
        // huge to the game yet takes up almost no blocks.
        fs::resize_file(dir / c.file, c.size);
        const Measured m = runBounded(dir, c.args(dir));
        EXPECT_EQ(m.status, 2) << c.name << ": " << m.err;
        EXPECT_NE(m.err.find(c.err), std::string::npos) << c.name << ": " << m.err;
        // Well below the gigabyte of the ads settings, so reading a whole file before checking its
        // size would fail here.
        EXPECT_LT(m.maxResidentKb, 400 * 1024) << c.name;
    }
}

// JSON is text: a NUL byte in a scene or the ads settings is refused, not read up to; a byte
// that is not UTF-8 is named in the error, escaped, never echoed raw to the terminal.
TEST(HostileFiles, NulBytesAreRefusedAndBadBytesAreEscapedInErrors) {
    const struct {
        const char* name;
        // Kept as std::string, joined from pieces, because the NUL has to lie inside the text; a C
        // string would end there and hide the bytes after it.
        std::string scene, ads;
        // The columns count from 1: {"objects": []} has 15 characters, so the NUL after it is at
        // column 16, and after the two characters of {} it is at column 3.
        const char* err;
    } cases[] = {
        {"a scene with bytes after a NUL", R"({"objects": []})" + std::string(1, '\0') + R"({"more": 1})", "{}",
         "Hostile.json: /: invalid JSON at line 1, column 16: a NUL byte (a data file is text)"},
        {"ads settings with bytes after a NUL", R"({"objects": []})", "{}" + std::string(1, '\0') + "junk",
         "ads.json: /: invalid JSON at line 1, column 3: a NUL byte (a data file is text)"},
        {"a key with a byte that is not UTF-8", "{\"objects\": [{\"name\": \"x\", \"k\xff\x1b[2J\": 1}]}", "{}",
         "last read: '\"k\\xff'"},
        {"a value with a terminal's escape",
         R"({"objects": [{"name": "x", "components": [{"type": "Nope\u001b[2J"}]}]})", "{}",
         "unknown component \"Nope\\x1b[2J\""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeFile(dir / "scenes" / "Hostile.json", c.scene);
        writeFile(dir / "ads.json", c.ads);
        writeFile(dir / "run.furrow", "frames 1\n");
        auto args = playHostile(dir);
        args.insert(args.end(), {"--ads", (dir / "ads.json").string()});
        const Measured m = runBounded(dir, args);
        EXPECT_EQ(m.status, 2) << c.name << ": " << m.err;
        EXPECT_NE(m.err.find(c.err), std::string::npos) << c.name << ": " << m.err;
        // The escaped forms, such as \x1b, are printable characters, so they pass; only the raw
        // bytes 0x1b and 0xff would be found.
        EXPECT_EQ(m.err.find_first_of("\x1b\xff"), std::string::npos) << c.name << ": a raw byte";
    }
}

// The glyph cache is never required: a folder, a named pipe or a file of a gigabyte and a half
// in its place costs the run nothing but drawing the glyphs, and a whole cache takes its place.
TEST(HostileFiles, AGlyphCacheOfAnotherKindIsIgnoredAndReplaced) {
    offscreenVideo(true);
    // Selects the silent driver of OpenAL Soft, so that a run with a window needs no sound card.
    // The child inherits the variable.
    const ScopedEnv noSoundCard("ALSOFT_DRIVERS", "null");
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a file of 1.5 GB",
         [](const fs::path& f) {
             writeFile(f, "FRWGLYPH");
             // 1536 MiB, nearly all of it a hole; only the eight bytes at the start were written.
             fs::resize_file(f, 1536ull << 20);
         }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // The path must match the XDG_CACHE_HOME set below, or the game would look elsewhere and
        // the planted file would go unnoticed.
        const fs::path cache = dir / "cache" / "furrow" / "DejaVuSans-Bold.glyphs";  // the menu's text
        fs::create_directories(cache.parent_path());
        c.make(cache);
        writeFile(dir / "run.furrow", "frames 3\nexpect scene == \"Main Menu\"\n");
        // Set before runBounded, since the child takes its environment at the fork, and put back
        // at the end of each turn because the next case has a folder of its own.
        const ScopedEnv cacheHome("XDG_CACHE_HOME", (dir / "cache").string());
        // The last argument leaves out --headless, so that the run really draws text and has a use
        // for the cache.
        const Measured m = runBounded(
            dir,
            {"--scene", "Main Menu", "--log", (dir / "log.txt").string(), "--script", (dir / "run.furrow").string()},
            true);
        EXPECT_EQ(m.status, 0) << c.name << ": " << m.err;
        // Not even a warning: unlike a bad store, a bad cache costs the player nothing worth
        // telling.
        EXPECT_EQ(m.err, "") << c.name;
        // Less than the file of 1.5 GB, more than a window takes under the sanitizers (550 MB).
        EXPECT_LT(m.maxResidentKb, 1024 * 1024) << c.name;
        // Proves the replacement for the folder and the pipe, neither of which is a regular file.
        EXPECT_TRUE(fs::is_regular_file(cache)) << c.name << ": not replaced";
        // Proves it for the file of 1.5 GB, which was a regular file from the start: under 16 MB,
        // it cannot be the planted one.
        EXPECT_LT(fs::file_size(cache), 16u << 20) << c.name;
    }
}

// Runs SQL on a store's file with SQLite itself, as whoever crafted or broke it would.
void rawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper alone; the case that called it goes on and is
    // reported as failed.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs several statements parted by semicolons, which the cases use to pass a
    // whole script in one string.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A game that wrote "Level" and died before it closed the store, leaving its log beside it.
void crashedStore(const fs::path& file, int level) {
    const pid_t child = fork();
    if (child == 0) {
        // Made with new and never deleted on purpose: a destructor that closed the database would
        // let SQLite fold the log into the file and remove it, and the log is what this helper is
        // for.
        auto* store = new PreferenceStore(file, nullptr);
        store->setInt("Level", level);
        _exit(0);
    }
    // The child must be gone before the caller copies or replaces the files it was writing.
    waitpid(child, nullptr, 0);
}

// Players share save files, and restore backups: a save file from elsewhere is checked before a
// row of it is read. One that is not the store's own is moved aside, in bounded time and memory
// (a view over an endless query took 4.6 GB in 12 s before); one bad row costs only itself; a
// log that is not the store's is set aside; and the player is told each time.
TEST(HostileFiles, SaveFilesFromElsewhereCostNothingButThemselves) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;  // the store's file
        std::string script;
        std::string err;
    } cases[] = {
        {"a view over an endless query in the table's place",
         [](const fs::path& f) {
             // No PreferenceStore touches the file first: SQLite creates it here, and `prefs`
             // exists only as a view.
             rawSql(f,
                    "CREATE VIEW prefs(key, type, value) AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                    "FROM r) "
                    "SELECT 'k' || n, 1, n FROM r; PRAGMA application_id = 1179800151; PRAGMA user_version = 1;");
         },
         "expect int Level == 0\nexpect notice \"could not be read and has been reset\"\n",
         "was damaged (not the store's schema: it holds a view \"prefs\"); moved aside to "},
        {"a trigger that runs on every save",
         [](const fs::path& f) {
             // The real store makes its own table first, so the file differs from a good one only
             // in the extra table and trigger.
             PreferenceStore(f, nullptr).setInt("Level", 4);
             rawSql(f,
                    "CREATE TABLE spill(n); CREATE TRIGGER grow AFTER UPDATE ON prefs BEGIN "
                    "INSERT INTO spill WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT n FROM "
                    "r; END;");
         },
         "expect int Level == 0\nexpect notice \"could not be read and has been reset\"\n",
         "was damaged (not the store's schema: it holds a table \"spill\", a trigger \"grow\" beside its table)"},
        {"one bad row",
         [](const fs::path& f) {
             PreferenceStore store(f, nullptr);
             store.setInt("Level", 4);
             store.setInt("TotalEarning", 250);
             // Closed by hand, because `store` is still in scope when rawSql opens the same file
             // on the next line.
             store.close();
             // Changes the value to text but leaves the row's type code as it was, so the two
             // disagree. Level is untouched and must still read 4, while TotalEarning falls back
             // to 0.
             rawSql(f, "UPDATE prefs SET value = 'lots' WHERE key = 'TotalEarning'");
         },
         "expect int Level == 4\nexpect int TotalEarning == 0\nexpect notice \"Some saved values could not be read\"\n",
         ": dropped 1 key that could not be read: \"TotalEarning\" (a value that does not fit its type code 1); the "
         "file as it was "
         "is kept as "},
        {"another store's log beside it",
         [](const fs::path& f) {
             PreferenceStore(f, nullptr).setInt("Level", 2);
             PreferenceStore(f, nullptr).setInt("UnlockedLevel", 2);
             // The second store gets a folder of its own but the same file name, and its run dies
             // with Level 9 still in the log.
             const fs::path other = f.parent_path() / "other" / "prefs.sqlite";
             PreferenceStore(other, nullptr).setInt("Level", 8);
             crashedStore(other, 9);
             // The foreign log now bears the name SQLite looks for beside `f`. Level must stay 2:
             // an 8 or 9 would mean that data of the other store had got in.
             fs::copy_file(other.string() + "-wal", f.string() + "-wal");
         },
         "expect int Level == 2\nexpect int UnlockedLevel == 2\nexpect notice \"belonged to another one\"\n",
         ": the log beside it is not its own; moved it aside to "},
        {"a backup copied over a store whose last run died",
         [](const fs::path& f) {
             PreferenceStore(f, nullptr).setInt("Level", 3);
             PreferenceStore(f, nullptr).setInt("UnlockedLevel", 3);
             // Copied while no store is open, so the backup is a complete database with Level 3.
             fs::copy_file(f, f.string() + ".backup");
             crashedStore(f, 5);
             // Puts the older database back but leaves the log of the dead run, which holds Level
             // 5, beside it. Expecting 3 shows that the log was not applied to a file it does not
             // match.
             fs::copy_file(f.string() + ".backup", f, fs::copy_options::overwrite_existing);
         },
         "expect int Level == 3\nexpect int UnlockedLevel == 3\n",
         ": the log beside it is not its own; moved it aside to "},
    };
    for (const auto& c : cases) {
        TempDir dir;
        scene(dir, R"({"objects": []})");
        c.make(dir / "prefs.sqlite");
        // The case's expectations come first, as they check what was loaded; only then is Level
        // set to 6, to see whether the store saves again.
        writeFile(dir / "run.furrow", c.script + "set int Level 6\nframes 1\n");
        const Measured m = runBounded(dir, playHostile(dir));
        EXPECT_EQ(m.status, 0) << c.name << ": " << m.err << m.out;
        EXPECT_NE(m.err.find(c.err), std::string::npos) << c.name << ": " << m.err;
        EXPECT_EQ(m.err.find('\n'), m.err.size() - 1) << c.name << ": one line";
        EXPECT_LT(m.maxResidentKb, 400 * 1024) << c.name;
        // Looks just in the folder that holds the store, where the file or log set aside must
        // land. The bad row needs this too, since its file is kept as it was.
        bool aside = false;
        for (const auto& e : fs::directory_iterator(dir.path()))
            aside |= e.path().filename().string().find(".damaged-") != std::string::npos;
        EXPECT_TRUE(aside) << c.name << ": nothing kept aside";
        // Read through a new store after the child has ended, so the 6 must have reached the disk;
        // a store played in memory would fail here.
        EXPECT_EQ(PreferenceStore(dir / "prefs.sqlite", nullptr).getInt("Level"), 6)
            << c.name << ": the store does not save";
        EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.lock")) << c.name;
    }
}

// The log is written after what a file holds, never over it, and never through a link at its
// last step: a path that is a link to another file (a player's notes, or with privileges any
// file at all) would otherwise empty it.
TEST(HostileFiles, TheLogNeverFollowsALinkNorEmptiesAFile) {
    const struct {
        const char* name;
        // Creates whatever stands at or behind the path as well, so it has to run before the log's
        // earlier text is read.
        std::function<fs::path(const TempDir&)> make;  // the log's path
        int status;
        const char* err;
    } cases[] = {
        {"a link to a text file",
         [](const TempDir& d) {
             writeFile(d / "notes.txt", "my notes\n");
             fs::create_symlink(d / "notes.txt", d / "log.txt");
             return d / "log.txt";
         },
         2, "as the log: it is a symbolic link; give the file itself"},
        {"a link to no file yet",
         [](const TempDir& d) {
             // The link points at a name that does not exist. Opening it to create a log would
             // make that file, which is checked for after the run.
             fs::create_symlink(d / "made-through-the-link.txt", d / "log.txt");
             return d / "log.txt";
         },
         2, "as the log: it is a symbolic link; give the file itself"},
        {"a log of an earlier run",
         [](const TempDir& d) {
             writeFile(d / "log.txt", "a line of an earlier run\n");
             return d / "log.txt";
         },
         0, ""},
        {"a log in a linked folder",
         [](const TempDir& d) {
             // Only the last step of the path may not be a link: a log in a folder reached through
             // a link is accepted.
             fs::create_directories(d / "real");
             fs::create_directory_symlink(d / "real", d / "linked");
             return d / "linked" / "log.txt";
         },
         0, ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeFile(dir / "notes.txt", "my notes\n");
        scene(dir, R"({"objects": []})");
        writeFile(dir / "run.furrow", "frames 1\n");
        const fs::path log = c.make(dir);
        // Empty if the log does not exist yet, which makes the comparison below hold for a new
        // log.
        const std::string before = fs::is_regular_file(log) ? readFile(log) : "";
        auto args = playHostile(dir);
        args.insert(args.end(), {"--log", log.string()});
        const Measured m = runBounded(dir, args);
        EXPECT_EQ(m.status, c.status) << c.name << ": " << m.err;
        EXPECT_NE(m.err.find(c.err), std::string::npos) << c.name << ": " << m.err;
        EXPECT_EQ(readFile(dir / "notes.txt"), "my notes\n") << c.name;
        EXPECT_FALSE(fs::exists(dir / "made-through-the-link.txt")) << c.name;
        if (c.status == 0) {
            // Compares just the first before.size() characters, so the run may add lines after the
            // old text but may not alter or drop it.
            EXPECT_EQ(readFile(log).substr(0, before.size()), before) << c.name << ": the log was emptied";
        }
    }
}

}  // namespace
}  // namespace furrow::test
