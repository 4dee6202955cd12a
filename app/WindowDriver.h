#pragma once
#include <cstdint>
#include <memory>

#include "app/FrameDriver.h"

union SDL_Event;

namespace furrow {

class Engine;
class Input;
class PreferenceStore;
class SdlInputSource;
class Window;

// Paces a windowed run: pumps the window's events each frame (input, resizes, focus, closing,
// F11 for full screen), measures the real frame time (at most 0.1 s, so a stall does not
// fling the world forward), and shows the frame when it is drawn. On the desktop it keeps the
// window's size, place and full screen in the store as the player changes them, and says when a
// gamepad comes or goes.
class WindowDriver : public FrameDriver {
public:
    static constexpr float kLongestFrame = 0.1f;

    WindowDriver(Engine& engine, Window& window, Input& input);
    ~WindowDriver() override;
    bool nextFrame(float& dt) override;
    void present() override;
    void leaveToExit() override;

private:
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_Event& e);
    void resized();
    void remember();

    Engine& engine_;
    Window& window_;
    PreferenceStore* memory_ = nullptr;
    std::unique_ptr<SdlInputSource> source_;
    bool controllers_ = false;
    std::uint64_t last_ = 0;
    bool quit_ = false;
    bool minimised_ = false;
};

}  // namespace furrow
