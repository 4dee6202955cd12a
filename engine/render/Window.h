#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/WindowControl.h"
#include "engine/render/TextureImage.h"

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

// An SDL window with an OpenGL 3.3 core context (in the browser, the page's canvas with an
// OpenGL ES 3.0 one, WebGL 2), current on the calling thread. It owns the SDL video subsystem for
// as long as it lives.
class Window : public WindowControl {
public:
    // In the browser the page lays the canvas out over the whole screen; the player neither
    // moves nor sizes it, so there is no place or size of it to remember.
#ifdef __EMSCRIPTEN__
    static constexpr bool kLaidOutByPage = true;
#else
    static constexpr bool kLaidOutByPage = false;
#endif

    struct Settings {
        std::string title = "Furrow";
        // The class desktops match the window with its menu entry by (X11's WM_CLASS; the
        // entry's StartupWMClass), and the id a Wayland compositor does (the entry's name);
        // empty: SDL's own. The environment's SDL_VIDEO_X11_WMCLASS and SDL_VIDEO_WAYLAND_WMCLASS
        // still win.
        std::string windowClass;
        std::string appId;
        // The picture the desktop shows for the window (its task bar, its switcher).
        std::optional<TextureImage> icon;
        int width = 1280;
        int height = 720;
        // Where on the desktop; centred when not given or when no display shows that place.
        std::optional<glm::ivec2> position;
        bool fullscreen = false;
        bool hidden = false;
        bool vsync = true;
    };
    // Throws WindowError saying what failed.
    explicit Window(const Settings& settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels, which may exceed the size in window units on a high-density display.
    glm::ivec2 drawableSize() const;
    bool shown() const override { return true; }
    glm::ivec2 size() const override;
    glm::ivec2 position() const override;
    // Frames a second the display shows (60 where it does not say).
    double refreshRate() const;
    bool fullscreen() const override;
    void setFullscreen(bool on) override;
    void swap();
    // The process is about to end: the window, its context and the video system are left for
    // the system to take down, which it does faster than a software renderer frees its memory
    // object by object. A build under the leak checker still frees them, or it would report them.
    void leaveToExit();

private:
    void setIcon(const TextureImage& icon);

    SDL_Window* window_ = nullptr;
    // The size and place to return to from full screen, which not every video driver keeps.
    glm::ivec2 windowedSize_{0};
    glm::ivec2 windowedPosition_{0};
    void* context_ = nullptr;
    bool leftToExit_ = false;
};

}  // namespace furrow
