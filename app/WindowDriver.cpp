/*
 * Turns SDL's event queue and clock into frames for the engine. Each nextFrame() refreshes the
 * pointer mapping, drains the queue through handle(), and only then measures the time step.
 * handle() acts on window, gamepad and F11 events itself and also passes everything but SDL_QUIT
 * to the input source. A request to quit or close merely sets quit_, so the queue is emptied
 * before the caller is told to stop.
 */
#include "app/WindowDriver.h"

#include "app/WindowMemory.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Window.h"
#include "engine/store/PreferenceStore.h"

namespace furrow {

WindowDriver::WindowDriver(Engine& engine, Window& window, Input& input)
    : engine_(engine), window_(window), source_(std::make_unique<SdlInputSource>(input, window.size())) {
    // Game controllers steer too; without them the keyboard and pointer still do.
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Elsewhere memory_ stays null, which makes every remember() a no-op.
    if (engine.platform().isDevelopmentHost() && !Window::kLaidOutByPage) memory_ = &engine.get<PreferenceStore>();
    resized();
    remember();
}

WindowDriver::~WindowDriver() {
    remember();
    // Destroyed by hand, since as a member it would otherwise outlive the controller subsystem
    // shut down next.
    source_.reset();
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowDriver::remember() {
    if (memory_) WindowMemory::remember(window_, *memory_);
}

void WindowDriver::resized() {
    const glm::ivec2 size = window_.drawableSize();
    // At least 1 by 1, so that a ratio of width to height stays finite even when nothing is
    // drawable.
    engine_.screen().width = std::max(size.x, 1);
    engine_.screen().height = std::max(size.y, 1);
}

bool WindowDriver::nextFrame(float& dt) {
    // Pointer positions map from the window onto the screen that layout code sees, which a
    // script may have set apart from the window's size.
    source_->setWindowSize(window_.size());
    source_->setScreenSize({engine_.screen().width, engine_.screen().height});
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (quit_) return false;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no earlier one to measure from and counts as 1/60 s. Afterwards a stall
    // of 0.25 s gives a dt of 0.1; last_ still moves to now, so the other 0.15 s is dropped and
    // not caught up later.
    const double seconds = last_ == 0
                               ? 1.0 / 60.0
                               : static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    dt = std::min(static_cast<float>(seconds), kLongestFrame);
    return true;
}

void WindowDriver::present() { window_.swap(); }

void WindowDriver::leaveToExit() { window_.leaveToExit(); }

void WindowDriver::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        quit_ = true;
        return;
    }
    if (e.type == SDL_WINDOWEVENT) handleWindow(e);
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device `which` is an index, as this lookup needs; for a removed one it is
        // an instance id, so that notice carries no name.
        const char* name = SDL_GameControllerNameForIndex(e.cdevice.which);
        engine_.notices().show(std::string("Gamepad connected: ") + (name ? name : "a game controller"));
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) engine_.notices().show("Gamepad disconnected");
    // Key repeats are passed over, or holding F11 would flip the mode again and again.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        window_.setFullscreen(!window_.fullscreen());
        remember();
    }
    source_->handle(e);
}

void WindowDriver::handleWindow(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized();
            remember();
            break;
        case SDL_WINDOWEVENT_MOVED: remember(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.applicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.applicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            engine_.applicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also reports a restore when a maximised window returns to its normal size, so
            // only one that follows a minimise resumes the engine.
            if (minimised_) engine_.applicationPause(false);
            minimised_ = false;
            break;
        default: break;
    }
}

}  // namespace furrow
