#pragma once
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace furrow::test {

// A fresh folder of its own under the system's temp folder, removed when the test ends. mkdtemp
// makes it, so no other test (in this process or another) can have or take the same one.
class TempDir {
public:
    TempDir() {
        std::string name = (std::filesystem::temp_directory_path() / "furrow-test-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a test folder " + name + ": " + std::strerror(errno));
        path_ = name;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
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
