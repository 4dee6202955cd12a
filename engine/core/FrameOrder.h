#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"

namespace furrow {

// The systems that each phase of the frame runs (EngineSystem's hooks), in the order they run
// in it; a phase left out runs none. The program sets it in one place, where the frame reads
// top to bottom.
struct FrameOrder {
    std::vector<EngineSystem*> openFrame = {};
    std::vector<EngineSystem*> takeInput = {};
    std::vector<EngineSystem*> fixedStep = {};
    std::vector<EngineSystem*> render = {};
    std::vector<EngineSystem*> gui = {};
    std::vector<EngineSystem*> endFrame = {};
    std::vector<EngineSystem*> closeFrame = {};
    std::vector<EngineSystem*> shutDown = {};
};

}  // namespace furrow
