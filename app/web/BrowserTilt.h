#pragma once
#include "engine/core/EngineSystem.h"

namespace furrow {

class Input;

// The phone's tilt in the browser, where SDL has no sensors: the page keeps the latest
// devicemotion reading, turned to the screen as it is held, and each frame's input takes it.
class BrowserTilt : public EngineSystem {
public:
    explicit BrowserTilt(Input& input) : input_(input) {}
    void takeInput() override;

private:
    Input& input_;
};

}  // namespace furrow
