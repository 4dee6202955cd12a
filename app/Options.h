#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AutopilotHandicaps.h"
#include "engine/core/Platform.h"

namespace furrow {

class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command line:
//   furrow [--headless] [--platform desktop|phone] [--prefs FILE] [--log FILE] [--scene NAME]
//          [--scenes DIR] [--script FILE] [--fps N] [--size WxH] [--demo [--rounds N]] [--render-scale S]
//          [--ads FILE] [--version] [--help] [--autopilot-reaction S] [--autopilot-rate HZ]
//          [--autopilot-noise DEG] [--autopilot-seed N] [--autopilot-keys]
struct Options {
    bool headless = false;
    PlatformKind platform = PlatformKind::Desktop;
    std::filesystem::path prefs;
    // Where screenshots land (a windowed run).
    std::filesystem::path screenshots;
    bool prefsGiven = false;  // --prefs named it; else it is the player's own store
    std::optional<std::filesystem::path> log;
    std::string scene;
    // Given by --scenes, else the data folder's (DataFolders::locate).
    std::filesystem::path scenesDir;
    // Where the DejaVu faces are (DataFolders::fonts); empty for Fonts' own default folder.
    std::filesystem::path fontsDir;
    std::optional<std::filesystem::path> script;
    int fps = 60;
    std::optional<std::pair<int, int>> size;
    bool demo = false;
    // The share of the window the 3D scene is drawn at; none adapts it to the frame budget.
    std::optional<float> renderScale;
    int rounds = 1;  // --rounds: how many times the demo plays the levels
    // How the local test-ad networks behave; without it, as AdSettings' defaults say.
    std::optional<std::filesystem::path> ads;
    // A person's limits for the autopilot of --demo and of a script's `autopilot on`.
    AutopilotHandicaps autopilot;
    bool help = false;
    bool version = false;

    // Throws UsageError naming the bad argument.
    static Options parse(const std::vector<std::string>& args);
    // The synopsis, for usage errors; helpText() adds what each option does.
    static const char* usage();
    static std::string helpText();
    // "furrow" and the version.
    static std::string versionLine();
    // The player's own folder of the game: $XDG_DATA_HOME/furrow, else ~/.local/share/furrow;
    // empty when neither variable is set.
    static std::filesystem::path dataHome();
    // prefs.sqlite in dataHome().
    static std::filesystem::path defaultPrefsFile();
};

}  // namespace furrow
