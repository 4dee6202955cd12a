#include "app/Options.h"

#include <charconv>
#include <cstdlib>

#include "game/state/SceneNames.h"

#ifndef FURROW_SCENES_DIR
#error "FURROW_SCENES_DIR must name the game's scenes folder"
#endif

namespace furrow {

namespace {

int parseInt(const std::string& text, const std::string& option, int low, int high) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        throw UsageError(option + " expects a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", got \"" + text + "\"");
    return v;
}

}  // namespace

const char* Options::usage() {
    return "usage: furrow [--headless] [--platform desktop|phone] [--prefs FILE] [--log FILE] [--scene NAME]\n"
           "              [--scenes DIR] [--script FILE] [--fps N] [--size WxH] [--demo]";
}

std::filesystem::path Options::dataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "furrow";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share" / "furrow";
    return {};
}

std::filesystem::path Options::defaultPrefsFile() {
    const std::filesystem::path home = dataHome();
    if (home.empty()) throw UsageError("neither XDG_DATA_HOME nor HOME is set: give the store's file with --prefs FILE");
    return home / "prefs.sqlite";
}

Options Options::parse(const std::vector<std::string>& args) {
    Options o;
    o.scene = scenes::Splash;
    o.scenesDir = FURROW_SCENES_DIR;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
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
        } else if (a == "--fps") {
            o.fps = parseInt(value(), a, 1, 1000);
        } else if (a == "--size") {
            const std::string& s = value();
            const size_t x = s.find('x');
            if (x == std::string::npos) throw UsageError("--size expects WxH, got \"" + s + "\"");
            o.size = {parseInt(s.substr(0, x), a, 64, 16384), parseInt(s.substr(x + 1), a, 64, 16384)};
        } else {
            throw UsageError("unknown option \"" + a + "\"");
        }
    }
    if (o.demo && o.script) throw UsageError("--demo plays the levels itself; it cannot run a --script too");
    if (o.prefs.empty() && !o.help) o.prefs = defaultPrefsFile();
    if (const std::filesystem::path home = dataHome(); !home.empty()) o.screenshots = home / "screenshots";
    return o;
}

}  // namespace furrow
