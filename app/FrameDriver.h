#pragma once

namespace furrow {

// Paces the frame loop: a window with real time, or headless with a fixed step.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Prepares the next frame and gives its duration; false when the program should end.
    virtual bool beginFrame(float& dt) = 0;
    // Shows what the frame drew.
    virtual void endFrame() {}
    // The process ends with this run: what the system takes down with it may be left to it.
    virtual void leaveToExit() {}
};

// Headless: no window, no GL, a fixed frame time, as fast as the machine allows.
class HeadlessDriver : public FrameDriver {
public:
    explicit HeadlessDriver(int fps) : dt_(1.0f / static_cast<float>(fps)) {}
    bool beginFrame(float& dt) override {
        dt = dt_;
        return true;
    }

private:
    float dt_;
};

}  // namespace furrow
