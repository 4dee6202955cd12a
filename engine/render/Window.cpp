#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/QuietStderr.h"

namespace furrow {

namespace {

std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

#ifdef __EMSCRIPTEN__
// In the browser the page owns full screen, which a browser grants only in answer to a tap, a
// click or a key: asked for, the page takes it at the player's next one.
// The bodies are JavaScript, which the formatter would mangle.
// clang-format off
EM_JS(int, pageIsFullscreen, (), { return document.fullscreenElement ? 1 : 0; });
EM_JS(void, askPageForFullscreen, (int on), { Module.furrowFullscreen(on !== 0); });
// clang-format on
#endif

// A place on the desktop is kept only when a display shows the window's top left corner there
// (a monitor unplugged since, a smaller desktop).
bool onSomeDisplay(glm::ivec2 at) {
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(d, &r) == 0 && at.x >= r.x && at.y >= r.y && at.x < r.x + r.w &&
            at.y < r.y + r.h)
            return true;
    }
    return false;
}

bool asked(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL falls back to a driver that shows nothing when no display is there.
bool showsNothing(const char* driver) {
    const std::string_view d = driver ? driver : "";
    return d == "offscreen" || d == "dummy" || d == "evdev";
}

// An environment variable that SDL reads, set for as long as this lives unless the
// environment already gives it; the environment is as it was afterwards.
class DefaultVariable {
public:
    DefaultVariable(const char* variable, const std::string& value)
        : variable_(variable), set_(!value.empty() && !asked(variable)) {
        if (set_) setenv(variable_, value.c_str(), 1);
    }
    ~DefaultVariable() {
        if (set_) unsetenv(variable_);
    }
    DefaultVariable(const DefaultVariable&) = delete;
    DefaultVariable& operator=(const DefaultVariable&) = delete;

private:
    const char* variable_;
    bool set_;
};

}  // namespace

Window::Window(const Settings& settings) {
    // SDL takes the window's class and Wayland id from the environment only, as it makes the window.
    const DefaultVariable windowClass("SDL_VIDEO_X11_WMCLASS", settings.windowClass);
    const DefaultVariable appId("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId);
    int started = 0;
    {
        // With no session bus to join, libdbus would have SDL start a helper (dbus-launch and a
        // bus daemon) for a bus nothing else is on: while the video system starts, it is told
        // there is none.
        const DefaultVariable noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        const QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (started != 0) {
        if (!asked("SDL_VIDEODRIVER") && !asked("DISPLAY") && !asked("WAYLAND_DISPLAY"))
            throw NoDisplayError("no display found");
        throw WindowError(sdlError("cannot start the video system"));
    }
    if (!asked("SDL_VIDEODRIVER") && showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("no display found");
    }
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    glm::ivec2 at(SDL_WINDOWPOS_CENTERED);
    if (settings.position && onSomeDisplay(*settings.position)) at = *settings.position;
    window_ = SDL_CreateWindow(settings.title.c_str(), at.x, at.y, settings.width, settings.height, flags);
    if (!window_) {
        const std::string message = sdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(message);
    }
    if (settings.icon) setIcon(*settings.icon);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string message = sdlError("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(message);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Adaptive sync where the driver has it, plain vsync otherwise; the browser shows a frame
    // when it draws the page.
#ifndef __EMSCRIPTEN__
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
#endif
    if (settings.fullscreen) setFullscreen(true);
}

void Window::setIcon(const TextureImage& icon) {
    // The surface only lends the pixels to SDL, which reads them into the window's icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, 4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::leaveToExit() {
#ifndef FURROW_LEAK_CHECKED
    leftToExit_ = true;
#endif
}

Window::~Window() {
    if (leftToExit_) return;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

double Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60.0;
    return mode.refresh_rate;
}

glm::ivec2 Window::position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    return {x, y};
}

#ifdef __EMSCRIPTEN__
bool Window::fullscreen() const { return pageIsFullscreen() != 0; }

void Window::setFullscreen(bool on) { askPageForFullscreen(on ? 1 : 0); }
#else
bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (on) {
        windowedSize_ = size();
        windowedPosition_ = position();
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
    SDL_SetWindowPosition(window_, windowedPosition_.x, windowedPosition_.y);
}
#endif

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace furrow
