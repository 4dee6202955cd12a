/*
 * Turns the command line's words into an Options value or throws UsageError. Options::parse goes
 * through the words once, offering each to readHandicap and then to its own chain of names; an
 * option that takes a value uses up the next word as well. Rules between options are checked after
 * the loop, so their order on the line does not matter. The environment is read last, for the
 * default store and the screenshots folder.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "engine/store/FloatText.h"
#include "game/state/SceneNames.h"

#ifndef FURROW_VERSION
#error "FURROW_VERSION must name the game's version"
#endif

namespace furrow {

namespace {

int parseInt(const std::string& text, const std::string& option, int low, int high) {
    int v = 0;
    // from_chars stops at the first character that is no digit, so the whole text must be used up:
    // "60fps" reads 60, stops at the f and is refused. A number too large for an int comes back as
    // an error in `ec`.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        throw UsageError(option + " expects a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", got \"" + text + "\"");
    return v;
}

float parseNumber(const std::string& text, const std::string& option, float low, float high) {
    const std::optional<double> read = FloatText::read(text);
    const float v = read ? static_cast<float>(*read) : 0.0f;
    // Written as a negated "in range" so that NaN is refused too: each comparison with NaN is
    // false.
    if (!read || !(v >= low && v <= high))
        throw UsageError(option + " expects a number from " + FloatText::shortest(low) + " to " +
                         FloatText::shortest(high) + ", got \"" + text + "\"");
    return v;
}

// One of the autopilot's handicaps into `h`; false for another option.
template <class Value>
bool readHandicap(const std::string& option, const Value& value, AutopilotHandicaps& h) {
    // value() uses up the next word, so it is called only in the branch whose name matched; an
    // option that is not a handicap leaves the words as they were.
    if (option == "--autopilot-reaction") {
        h.reactionSeconds = parseNumber(value(), option, 0.0f, 2.0f);
    } else if (option == "--autopilot-rate") {
        h.rateHz = parseNumber(value(), option, 1.0f, 60.0f);
    } else if (option == "--autopilot-noise") {
        h.noiseDegrees = parseNumber(value(), option, 0.0f, 45.0f);
    } else if (option == "--autopilot-seed") {
        // parseInt lets through 0 to 2147483647 only, so the cast to unsigned keeps the number.
        h.seed = static_cast<std::uint32_t>(parseInt(value(), option, 0, std::numeric_limits<int>::max()));
    } else if (option == "--autopilot-keys") {
        // Takes no value: calling value() here would swallow the option that follows.
        h.keysOnly = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

const char* Options::usage() {
    return "usage: furrow [--headless] [--platform desktop|phone] [--prefs FILE] [--log FILE] [--scene NAME]\n"
           "              [--scenes DIR] [--script FILE] [--fps N] [--size WxH] [--demo [--rounds N]]\n"
           "              [--render-scale S] [--ads FILE] [--version] [--help]\n"
           "              [--autopilot-reaction S] [--autopilot-rate HZ] [--autopilot-noise DEG]\n"
           "              [--autopilot-seed N] [--autopilot-keys]";
}

// The ranges and defaults below are plain text; when a limit changes in parse or readHandicap,
// change it here too.
std::string Options::helpText() {
    return std::string(usage()) +
           "\n\n"
           "Furrow, a 3D farming game: drive the farm's tractors and the combine, work the fields,\n"
           "load the crop and sell it before the fuel runs out.\n"
           "\n"
           "  --headless          run without a window, OpenGL or sound, with a fixed frame time\n"
           "  --platform KIND     desktop (keyboard, mouse, gamepad; the default) or phone (touch, tilt)\n"
           "  --prefs FILE        keep progress and settings in FILE\n"
           "                      (default: $XDG_DATA_HOME/furrow/prefs.sqlite, else ~/.local/share/furrow/)\n"
           "  --log FILE          write the game's log to FILE instead of standard error\n"
           "  --scene NAME        start in the scene NAME instead of the splash (Level1 ... Level21,\n"
           "                      \"Main Menu\", \"Level Selection\", ...)\n"
           "  --scenes DIR        read the scenes and prefabs from DIR instead of the game's own\n"
           "  --script FILE       drive the game by an automation script (commands: see the README)\n"
           "  --fps N             headless frames a second (default 60)\n"
           "  --size WxH          the window's size, or the screen a headless run lays out for\n"
           "  --demo              the autopilot plays levels 1 to 21 and says how each went\n"
           "  --rounds N          with --demo: play them N times in one run (default 1)\n"
           "  --render-scale S    draw the 3D scene at S (0.5 to 1) of the window; without it the\n"
           "                      scale adapts to hold the display's frame rate (the HUD is always sharp)\n"
           "  --ads FILE          how the game's local test-ad networks behave (load time, fill, failure\n"
           "                      text; see the README); without it every load fills after 1.5 s\n"
           "  A person's limits for the autopilot of --demo and of a script's \"autopilot on\":\n"
           "  --autopilot-reaction S\n"
           "                      it acts on what it saw S seconds ago (0 to 2)\n"
           "  --autopilot-rate HZ it changes its inputs at most HZ times a second (1 to 60)\n"
           "  --autopilot-noise DEG\n"
           "                      each aim errs by a random angle of up to DEG degrees (0 to 45)\n"
           "  --autopilot-seed N  the seed those errors are drawn from (0 to 2147483647; default 0)\n"
           "  --autopilot-keys    it steers with the keys alone: left, right or none, never a part turn\n"
           "  --version           print the version and exit\n"
           "  --help              print this help and exit\n"
           "\n"
           "Screenshots (F12) go to $XDG_DATA_HOME/furrow/screenshots/. Exit status: 0 normal end,\n"
           "1 a script expectation failed, 2 bad usage, bad scene data or a bad script, 3 an internal\n"
           "error or a lost display; ended by SIGTERM, SIGINT or SIGHUP, the game saves and ends by it.";
}

// FURROW_VERSION must expand to something that can be appended to a string, such as a string
// literal.
std::string Options::versionLine() { return std::string("furrow ") + FURROW_VERSION; }

std::filesystem::path Options::dataHome() {
    // A relative one is to be ignored: it would move with the folder the game starts in.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "furrow";
    // An empty HOME counts as none, since the path built from it would be relative to the current
    // folder.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "furrow";
    // The callers differ on an empty result: defaultPrefsFile throws, while parse just leaves the
    // screenshots folder empty.
    return {};
}

std::filesystem::path Options::defaultPrefsFile() {
    const std::filesystem::path home = dataHome();
    if (home.empty())
        throw UsageError("neither XDG_DATA_HOME nor HOME is set: give the store's file with --prefs FILE");
    return home / "prefs.sqlite";
}

Options Options::parse(const std::vector<std::string>& args) {
    Options o;
    bool roundsGiven = false;
    std::string handicap;  // the first autopilot handicap given
    // Set before the loop, so that --scene replaces it.
    o.scene = scenes::Splash;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Gives the word after the option and moves `i` onto it, so the loop does not read it as
        // an option. A word starting with "--" is not taken as a value: "--log --demo" says that
        // --log needs one. A single dash passes, so "--fps -5" gets as far as the range check and
        // its clearer message.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (readHandicap(a, value, o.autopilot)) {
            if (handicap.empty()) handicap = a;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--help" || a == "-h") {
            // Only noted here: the words after it are still read, and an unknown option among them
            // still throws.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--platform") {
            const std::string& p = value();
            if (p == "desktop") {
                o.platform = PlatformKind::Desktop;
            } else if (p == "phone") {
                o.platform = PlatformKind::Phone;
            } else {
                throw UsageError("--platform expects desktop or phone, got \"" + p + "\"");
            }
        } else if (a == "--prefs") {
            o.prefs = value();
            o.prefsGiven = true;
        } else if (a == "--log") {
            o.log = value();
        } else if (a == "--scene") {
            o.scene = value();
        } else if (a == "--scenes") {
            o.scenesDir = value();
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--rounds") {
            o.rounds = parseInt(value(), a, 1, 1000);
            // Kept apart from the number, because "--rounds 1" equals the default and could not be
            // told from no --rounds at all.
            roundsGiven = true;
        } else if (a == "--ads") {
            o.ads = value();
        } else if (a == "--fps") {
            o.fps = parseInt(value(), a, 1, 1000);
        } else if (a == "--render-scale") {
            o.renderScale = parseNumber(value(), a, 0.5f, 1.0f);
        } else if (a == "--size") {
            const std::string& s = value();
            // Split at the first x: "1280x720" gives 1280 and 720. In "1280x720x2" the second part
            // is "720x2", which parseInt refuses, as it does the empty part of "x720".
            const size_t x = s.find('x');
            if (x == std::string::npos) throw UsageError("--size expects WxH, got \"" + s + "\"");
            o.size = {parseInt(s.substr(0, x), a, 64, 16384), parseInt(s.substr(x + 1), a, 64, 16384)};
        } else {
            throw UsageError("unknown option \"" + a + "\"");
        }
    }
    if (o.demo && o.script) throw UsageError("--demo plays the levels itself; it cannot run a --script too");
    if (roundsGiven && !o.demo) throw UsageError("--rounds goes with --demo");
    // The handicap named in the message is the first one given, however many there were.
    if (!handicap.empty() && !o.demo && !o.script)
        throw UsageError(handicap + " goes with --demo or --script, where the autopilot drives");
    // Looked up only when a store is needed, so --help and --version work even with neither
    // XDG_DATA_HOME nor HOME set.
    if (o.prefs.empty() && !o.help && !o.version) o.prefs = defaultPrefsFile();
    if (const std::filesystem::path home = dataHome(); !home.empty()) o.screenshots = home / "screenshots";
    return o;
}

}  // namespace furrow
