#pragma once
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace furrow {

// The window could not be made: no display, no OpenGL 3.3 context.
class WindowError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// There is no display at all: SDL could start no video driver, or only its off-screen or dummy
// one without SDL_VIDEODRIVER asking for it (which tests and captures without a display do).
class NoDisplayError : public WindowError {
    using WindowError::WindowError;
};

// An SDL window with an OpenGL 3.3 core context, current on the calling thread. It owns the
// SDL video subsystem for as long as it lives.
class Window {
public:
    struct Settings {
        std::string title = "Furrow";
        int width = 1280;
        int height = 720;
        bool hidden = false;
        bool vsync = true;
    };
    // Throws WindowError saying what failed.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels, which may exceed the size in window units on a high-density display.
    glm::ivec2 drawableSize() const;
    glm::ivec2 size() const;
    // Frames a second the display shows (60 where it does not say).
    double refreshRate() const;
    bool fullscreen() const;
    void setFullscreen(bool on);
    void swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace furrow
