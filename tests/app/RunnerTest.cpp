/*
 * Runs the game's binary as a child process and judges it from outside, by its exit status, its
 * two output streams and the files it leaves. Most tests write a script into a temporary folder,
 * run it through runScript or runFurrow, then read the log or reopen the store with
 * PreferenceStore. Between them they cover what is kept from run to run, what happens to bad input
 * and unusable folders, and whether the demo and scripted runs repeat exactly.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <sstream>

#include "engine/store/PreferenceStore.h"
#include "tests/Unprivileged.h"
#include "tests/app/BinaryRun.h"

namespace furrow::test {
namespace {

TEST(Runner, TheStorePersistsAcrossTwoRunsWithTheSamePrefs) {
    TempDir dir;
    // Both runs use the same folder, which is how the second finds the store of the first. One
    // value of each kind is written, and -3.5 has an exact binary form, so it can be compared and
    // printed without rounding.
    const RunResult first = runScript(
        dir, "set int TotalEarning 151\nset float Rotatespeed -3.5\nset string GameOver Crash\n", {"--scene", "Empty"});
    ASSERT_EQ(first.status, 0) << first.err;
    const RunResult second = runScript(dir,
                                       "expect int TotalEarning == 151\nexpect float Rotatespeed == -3.5\n"
                                       "expect string GameOver == Crash\ndump prefs\n",
                                       {"--scene", "Empty"});
    ASSERT_EQ(second.status, 0) << second.err;
    // The dump lists its keys in alphabetical order, not in the order the script set them.
    EXPECT_EQ(second.out, "{\"GameOver\":\"Crash\",\"Rotatespeed\":-3.5,\"TotalEarning\":151}\n");
}

TEST(Runner, ADamagedStoreIsMovedAsideReportedAndTheGameStartsEmpty) {
    TempDir dir;
    std::string junk(4096, '\0');
    // With a fixed seed the generator gives the same bytes on every run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    for (char& c : junk) c = static_cast<char>(rng());
    writeFile(dir / "prefs.sqlite", junk);
    // UnlockedLevel reads 0 because the game began with an empty store, and the write after it
    // shows that the run can go on storing values.
    const RunResult r = runScript(dir, "expect int UnlockedLevel == 0\nset int Level 2\n",
                                  {"--scene", "Empty", "--log", (dir / "log.txt").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = readFile(dir / "log.txt");
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    // Only the start of the new name is fixed here, so the folder is searched for it. The content
    // must equal the junk exactly, which shows the file was moved and not repaired or cut short.
    bool kept = false;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0) kept = readFile(e.path()) == junk;
    EXPECT_TRUE(kept) << "the damaged file is kept, byte for byte";
}

// A data folder the game may not write: it plays in memory with what it can read, says why in
// the log (and on screen), ends with status 0, and leaves every file as it was.
TEST(Runner, AReadOnlyDataFolderLetsTheGamePlayInMemory) {
    struct Case {
        const char* name;
        bool withProgress;
        const char* reason;
    } cases[] = {
        {"a new player", false, "cannot create folder "},
        {"a player with progress", true, "cannot write to folder "},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto data = dir / "data";
        const auto store = data / "furrow" / "prefs.sqlite";
        std::filesystem::create_directories(data);
        // The temporary store is destroyed at the end of this statement, so it is closed before
        // its folder is locked.
        if (c.withProgress) PreferenceStore(store, nullptr).setInt("TotalEarning", 300);
        writeFile(dir / "run.furrow", "set int Level 2\nframes 2\nexpect int Level == 2\ndump prefs\n");
        // Permission bits do not hold back the superuser, so the run is started through
        // unprivilegedPrefix. The folder is handed over after the files are written and before the
        // lock goes on.
        handOver(dir.path());
        // What is locked decides the reason given. A new player's data folder is locked itself, so
        // "furrow" cannot be created in it; with progress "furrow" already exists and is locked,
        // so the store can be read but nothing can be written beside it.
        const auto locked = c.withProgress ? data / "furrow" : data;
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        // The lambda confines XDG_DATA_HOME to the run, so it no longer applies when the checks
        // below open the store.
        const RunResult r = [&] {
            const ScopedEnv playersData("XDG_DATA_HOME", data.string());
            return runFurrow(dir,
                             {"--headless", "--scenes", (sourceDir() / "tests" / "scenes").string(), "--scene", "Empty",
                              "--script", (dir / "run.furrow").string()},
                             unprivilegedPrefix());
        }();
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
        // Level comes from the script and lives in memory only, while TotalEarning was read from
        // the locked store.
        EXPECT_EQ(r.out, c.withProgress ? "{\"Level\":2,\"TotalEarning\":300}\n" : "{\"Level\":2}\n") << c.name;
        EXPECT_NE(r.err.find("prefs store " + store.string() + " cannot be written (" + c.reason), std::string::npos)
            << c.name << ": " << r.err;
        EXPECT_NE(r.err.find("); progress will not be saved in this run\n"), std::string::npos) << r.err;
        // Write access has to come back before the store is opened again and before the temporary
        // folder can be emptied.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
        if (c.withProgress) {
            EXPECT_EQ(PreferenceStore(store, nullptr).toJson(), "{\"TotalEarning\":300}")
                << "the player's progress is as it was";
        } else {
            EXPECT_TRUE(std::filesystem::is_empty(data)) << "nothing was made in the read-only folder";
        }
    }
}

TEST(Runner, BadSceneDataStopsWithOneLineAndStatusTwoAndWritesNothing) {
    // The tail is what follows the scene file's path in the error: a JSON pointer to the offending
    // value, then the reason. Index 0 is the first object or component, and the row without a
    // scene has no pointer because there is no document to point into.
    struct Case {
        const char* scene;
        const char* tail;
    } cases[] = {
        {R"({"objects": [{"components": [{"type": "SkipLevelController", "skipLevelDialog": 3}]}]})",
         "/objects/0/components/0/skipLevelDialog: expected an object path (a string), got an integer (3)"},
        {R"({"objects": [{"components": [{"type": "SkipLevelControler"}]}]})",
         "/objects/0/components/0/type: unknown component \"SkipLevelControler\""},
        {R"({"objects": [{"components": [{"type": "SkipLevelController", "skipDialog": "X"}]}]})",
         "/objects/0/components/0/skipDialog: unknown field \"skipDialog\" of SkipLevelController"},
        {R"({"objects": [{"components": [{"type": "SkipLevelController", "skipLevelDialog": "Hud/Dialog"}]}]})",
         "/objects/0/components/0/skipLevelDialog: no object at path \"Hud/Dialog\""},
        {nullptr, "no such file"},  // a missing scene: the file, and no place inside it
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir / "scenes");
        if (c.scene) writeFile(dir / "scenes" / "Level3.json", c.scene);
        // This write must never take effect: the empty store checked below shows that the scene is
        // refused before the script's first command counts.
        writeFile(dir / "run.furrow", "set int Level 3\n");
        const RunResult r = runFurrow(dir, {"--headless", "--prefs", (dir / "prefs.sqlite").string(), "--scenes",
                                            (dir / "scenes").string(), "--scene", "Level3", "--script",
                                            (dir / "run.furrow").string()});
        EXPECT_EQ(r.status, 2);
        // Comparing the whole stream, up to the newline, also rules out a second message or a
        // usage text.
        EXPECT_EQ(r.err, "error: " + (dir / "scenes" / "Level3.json").string() + ": " + c.tail + "\n");
        PreferenceStore store(dir / "prefs.sqlite", [](const std::string&) {});
        EXPECT_EQ(store.toJson(), "{}") << "nothing reaches the store";
    }
}

TEST(Runner, ExitStatusesFollowTheScript) {
    // Status 1 means the script ran but the game was not as it expected; status 2 means a command
    // could not be understood or carried out. Line numbers count blank lines and comments, so
    // "twelve" in the third line is reported as script:3. The last two rows show that until-scene
    // waits 60 s when no limit is given.
    struct Case {
        const char* script;
        int status;
        const char* err;
    } cases[] = {
        {"frames 2\nprint done\n", 0, ""},
        {"frames 1\nexpect scene == Nowhere\n", 1, "script:2: expected scene == Nowhere, got Empty\n"},
        {"frames x\n", 2, "script:1: expected: frames N (N >= 0)\n"},
        {"\n# comment\nset int Level twelve\n", 2, "script:3: not a 32-bit integer: \"twelve\"\n"},
        {"print \"unterminated\n", 2, "script:1: unterminated quoted text\n"},
        {"screenshot shot.png\n", 2, "script:1: screenshot needs a window; this run is headless\n"},
        {"scene Nowhere\n", 2, "script:1: no scene named \"Nowhere\"\n"},
        {"press FuelYesButton\n", 1, "script:1: expected an active control bound to FuelYesButton, got none\n"},
        {"key down hyperspace\n", 2, "script:1: unknown key \"hyperspace\"\n"},
        {"expect text Nowhere == x\n", 1, "script:1: expected a text label at Nowhere, got none\n"},
        {"expect text Nowhere is x\n", 2, "script:1: expected: expect text PATH ==|!=|contains TEXT\n"},
        {"until-scene \"Main Menu\" 0.5\n", 1, "script:1: expected scene Main Menu within 0.5 s, got Empty\n"},
        {"until-scene \"Main Menu\"\n", 1, "script:1: expected scene Main Menu within 60 s, got Empty\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const RunResult r = runScript(dir, c.script, {"--scene", "Empty"});
        // The script stands in the message because the loop shares one assertion among all rows.
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

TEST(Runner, UsageErrorsExitWithStatusTwo) {
    TempDir dir;
    // Each row is wrong in one way: an unknown option, a value out of range or of the wrong kind,
    // a missing value, or options that do not go together. No run.furrow is written, so the row
    // that pairs --demo with --script has to be refused for the pairing.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bogus"},
                                               {"--fps", "0"},
                                               {"--platform", "watch"},
                                               {"--size", "big"},
                                               {"--script"},
                                               {"--demo", "--script", "run.furrow"},
                                               {"--render-scale", "0.4"},
                                               {"--render-scale", "1.5"},
                                               {"--render-scale", "half"},
                                               {"--rounds", "3"},
                                               {"--demo", "--rounds", "0"},
                                               {"--demo", "--autopilot-rate", "100"},
                                               {"--autopilot-keys"}}) {
        const RunResult r = runFurrow(dir, args);
        EXPECT_EQ(r.status, 2) << args[0];
        // The usage text tells these errors from the script and scene errors above, which also end
        // with status 2 but print just one line.
        EXPECT_NE(r.err.find("usage: furrow"), std::string::npos) << r.err;
    }
}

TEST(Runner, VersionAndHelpAnswerOnStandardOutputAndTouchNothing) {
    TempDir dir;
    // The folder named here does not exist, so finding it afterwards would show that one of the
    // two runs had made a store.
    const ScopedEnv playersHome("XDG_DATA_HOME", (dir / "home").string());
    const RunResult version = runFurrow(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    // regex_match has to cover the whole output, so nothing may come before or after the one
    // version line.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("furrow [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
    const RunResult help = runFurrow(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: furrow", 0), 0u) << help.out;
    // The spaces around each option matter: without the trailing one, "--scene" would be found
    // inside "--scenes" and count as explained when it was not.
    for (const char* option :
         {"--headless", "--platform", "--prefs", "--log", "--scene", "--scenes", "--script", "--fps", "--size",
          "--demo", "--version", "--autopilot-rate", "--autopilot-seed", "--autopilot-keys"})
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option << " is explained";
    EXPECT_TRUE(version.err.empty() && help.err.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "home")) << "no store is made";
}

// The lines the demo prints for its levels, one a level played.
std::vector<std::string> demoLevelLines(const std::string& out) {
    // Lines are picked by how they begin, which leaves out the closing "Demo: ..." summary.
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Level ", 0) == 0) lines.push_back(line);
    return lines;
}

TEST(Runner, TheDemoPlaysEveryLevelInAStoreOfItsOwn) {
    TempDir dir;
    std::filesystem::create_directories(dir / "runtime");
    // Both variables point into the temporary folder, so a store made in the player's place would
    // appear as furrow/prefs.sqlite there, and what the demo leaves in its runtime folder can be
    // seen.
    const RunResult r = [&] {
        const ScopedEnv playersHome("XDG_DATA_HOME", dir.path().string());
        const ScopedEnv runtime("XDG_RUNTIME_DIR", (dir / "runtime").string());
        return runFurrow(dir, {"--headless", "--demo", "--log", (dir / "log.txt").string()});
    }();
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    int lines = 0, completed = 0;
    for (const std::string& line : demoLevelLines(r.out)) {
        ++lines;
        // The comparison is made before the addition, so a completed level adds 1 and any other
        // outcome adds 0.
        completed += line.find(": LevelComplete, ") != std::string::npos;
    }
    // The two counts fail apart: too few lines means levels were not played, too few completed
    // means the autopilot lost some.
    EXPECT_EQ(lines, 21);
    EXPECT_EQ(completed, 21) << r.out;
    EXPECT_NE(r.out.find("Level 5 with the harvester: LevelComplete"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Demo: 21 of 21 levels completed\n"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "furrow" / "prefs.sqlite")) << "the player's own store is left alone";
    EXPECT_TRUE(std::filesystem::is_empty(dir / "runtime")) << "the demo's store went with all its files";
}

// The second round of a demo plays each level as the first did, whatever the level before it
// left over. (Level 1 is left out: the first time it follows the main menu and a fresh store,
// the second time level 21.)
TEST(Runner, TheDemosSecondRoundPlaysTheLevelsAsTheFirstDid) {
    TempDir dir;
    const RunResult r = runFurrow(dir, {"--headless", "--demo", "--rounds", "2"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    std::vector<std::string> outcomes;  // each level's line up to its wall-clock figures
    // If " in " is not found, find returns npos and substr keeps the whole line.
    for (const std::string& line : demoLevelLines(r.out)) outcomes.push_back(line.substr(0, line.find(" in ")));
    // This has to stop the test when lines are missing, because the loop below indexes up to 41.
    ASSERT_EQ(outcomes.size(), 42u) << r.out;
    // Index 0 is level 1, so the loop begins at level 2 and compares index 1 with 22, and ends
    // with level 21 at 20 and 41.
    for (size_t level = 1; level < 21; ++level) EXPECT_EQ(outcomes[level], outcomes[level + 21]);
}

// The same run twice gives byte-identical logs and stores: a scripted scene, a level played
// by the autopilot through a script, and the whole demo.
TEST(Runner, AHeadlessRunIsDeterministic) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string script;  // none for the demo, whose lines tell wall-clock speeds
    } cases[] = {
        {"timed sequences",
         {"--scenes", (sourceDir() / "tests" / "scenes").string(), "--scene", "Sequences"},
         "set int Level 4\nset int UnlockedLevel 4\nframes 10\npress skipLevelButton\nseconds 3\n"
         "press skipLevelDialogNoButton\nseconds 11\ndump prefs\n"},
        {"level 8 by the autopilot",
         {"--scene", "Level8"},
         "set int Level 8\nset int Vehicle 2\nautopilot on\nuntil-scene \"Game Over\" 240\nframes 30\ndump prefs\n"},
        {"the demo", {"--demo"}, ""},
    };
    for (const auto& c : cases) {
        std::string logs[2], outs[2], stores[2];
        // A fresh folder for each pass keeps the second run from starting with the first one's
        // store.
        for (int i = 0; i < 2; ++i) {
            TempDir dir;
            std::vector<std::string> args = {"--headless", "--prefs", (dir / "prefs.sqlite").string(), "--log",
                                             (dir / "log.txt").string()};
            args.insert(args.end(), c.args.begin(), c.args.end());
            if (!c.script.empty()) {
                writeFile(dir / "run.furrow", c.script);
                args.insert(args.end(), {"--script", (dir / "run.furrow").string()});
            }
            const RunResult r = runFurrow(dir, args);
            ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
            logs[i] = readFile(dir / "log.txt");
            // The demo's output is blanked in both passes, so for it only the log and the store
            // are compared.
            outs[i] = c.script.empty() ? "" : r.out;
            // The store is read back as JSON, so the comparison covers its contents and not the
            // layout of the database file.
            stores[i] = PreferenceStore(dir / "prefs.sqlite", nullptr).toJson();
        }
        // Two runs that stored nothing would also match, so the store must hold something for the
        // comparison to mean anything.
        EXPECT_NE(stores[0], "{}") << c.name;
        EXPECT_EQ(logs[0], logs[1]) << c.name;
        EXPECT_EQ(outs[0], outs[1]) << c.name;
        EXPECT_EQ(stores[0], stores[1]) << c.name;
    }
}

}  // namespace
}  // namespace furrow::test
