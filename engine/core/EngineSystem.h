#pragma once

namespace furrow {

// An engine service that takes part in the frame loop. Each hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // 0. Before anything else of the frame.
    virtual void openFrame() {}
    // 1. Collect this frame's input.
    virtual void beginFrame() {}
    // 2. One physics step, after the components' physics-step callbacks.
    virtual void fixedStep(float /*dt*/) {}
    // 7. Draw the 3D scene.
    virtual void render() {}
    // 7. The GUI pass, after the 3D scene.
    virtual void gui() {}
    // After the frame, before a pending scene load.
    virtual void endFrame() {}
    // After everything of the frame, its scene load included.
    virtual void closeFrame() {}
    // The engine closes: the last scene's objects are gone, the log still takes lines.
    virtual void shutDown() {}
};

}  // namespace furrow
