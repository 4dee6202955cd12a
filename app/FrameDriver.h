#pragma once

namespace furrow {

// Paces the frame loop: a window with real time, or headless with a fixed step.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Takes what happened since the last frame (a window's events) and gives the next frame's
    // duration; false when the program should end.
    virtual bool nextFrame(float& dt) = 0;
    // Shows what the frame drew.
    virtual void present() {}
    // The process ends with this run: what the system takes down with it may be left to it.
    virtual void leaveToExit() {}
};

// Headless: no window, no GL, a fixed frame time, as fast as the machine allows.
class HeadlessDriver : public FrameDriver {
public:
    explicit HeadlessDriver(int fps) : dt_(1.0f / static_cast<float>(fps)) {}
    bool nextFrame(float& dt) override {
        dt = dt_;
        return true;
    }

private:
    float dt_;
};

}  // namespace furrow
