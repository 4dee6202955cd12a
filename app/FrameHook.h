#pragma once

namespace furrow {

// Something that drives the frame loop from outside the game: an automation script or the demo.
// The loop asks `wantsFrame()` before each frame and stops when it says no; `frameDone()`
// follows each frame.
class FrameHook {
public:
    virtual ~FrameHook() = default;
    virtual bool wantsFrame() = 0;
    virtual void frameDone() {}
};

}  // namespace furrow
