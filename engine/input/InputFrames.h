#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

namespace furrow {

// Input's part in the frame loop: each frame opens with the events its sources queued.
class InputFrames final : public EngineSystem {
public:
    explicit InputFrames(Input& input) : input_(input) {}
    void takeInput() override { input_.takeEvents(); }

private:
    Input& input_;
};

}  // namespace furrow
