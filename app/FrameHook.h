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
    // The game ended the loop itself (it quit, or its window closed) while the hook still wanted frames.
    virtual void gameEnded() {}
    // The program's exit status once the hook has ended the loop.
    virtual int exitStatus() const { return 0; }
};

}  // namespace furrow
