#pragma once

namespace furrow {

// An engine service that takes part in the frame loop. Each hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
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
};

}  // namespace furrow
