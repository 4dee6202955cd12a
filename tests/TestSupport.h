#pragma once
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/PrivateFolder.h"

namespace furrow::test {

// Whether this build checks the contracts of our own code (engine/core/Contract.h): a release
// build leaves them out, and its tests of them skip.
#ifdef FURROW_CONTRACTS
inline constexpr bool kContracts = true;
#else
inline constexpr bool kContracts = false;
#endif

// A fresh folder of its own under the system's temp folder, removed when the test ends: no
// other test, in this run or another, can have or take the same one.
class TempDir : public PrivateFolder {
public:
    TempDir() : PrivateFolder(std::filesystem::temp_directory_path(), "furrow-test-") {}
    std::filesystem::path operator/(const std::string& name) const { return path() / name; }
};

// Sets an environment variable for as long as it lives, then gives back the value it had (or
// none), so tests in the same process do not see each other's settings.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
    // A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) saved_ = before;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Asks SDL for its off-screen video driver (a real OpenGL context through Mesa), which the game
// itself refuses to fall back on unasked: `always` for windows made inside a test, so that tests
// running side by side on one display cannot take the focus (and with it the input) from each
// other; else only where there is no display, for runs of the game that should use one.
inline void offscreenVideo(bool always) {
    auto set = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    if (set("SDL_VIDEODRIVER")) return;
    if (always || (!set("DISPLAY") && !set("WAYLAND_DISPLAY"))) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::filesystem::path sourceDir() { return FURROW_SOURCE_DIR; }

}  // namespace furrow::test
