#pragma once

namespace furrow {

// An engine service that takes part in the frame loop. Each hook is one phase of the frame,
// numbered as the frame loop's steps are; FrameOrder says which systems run in each phase, and
// in what order. Each hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before 1, before anything else of the frame.
    virtual void openFrame() {}
    // 1. Input: take what reached the game since the last frame (events, the callbacks due).
    virtual void takeInput() {}
    // 2. One physics step, after the components' physics-step callbacks.
    virtual void fixedStep(float /*dt*/) {}
    // 7. Draw the 3D scene.
    virtual void render() {}
    // 7. The GUI pass, after the 3D scene.
    virtual void gui() {}
    // After 7, before a pending scene load (8).
    virtual void endFrame() {}
    // After 8, the last of the frame.
    virtual void closeFrame() {}
    // The engine closes: the last scene's objects are gone, the log still takes lines.
    virtual void shutDown() {}
};

}  // namespace furrow
