#pragma once
#include "engine/core/FrameOrder.h"

namespace furrow {

// The systems of the frame loop, each made by its installer. order() is the one place that
// says which of them runs in each phase of the frame, and in what order.
struct FrameSystems {
    EngineSystem* store = nullptr;
    // In the browser: tells the page that the store saved, for its copy in the browser's storage.
    EngineSystem* storeCopy = nullptr;
    // The desktop's link opener, in a window only.
    EngineSystem* links = nullptr;
    EngineSystem* input = nullptr;
    // In the browser: the phone's tilt, which the page reads.
    EngineSystem* deviceTilt = nullptr;
    EngineSystem* ui = nullptr;
    EngineSystem* javaUiThread = nullptr;
    EngineSystem* adScreen = nullptr;
    EngineSystem* adDelivery = nullptr;
    EngineSystem* physics = nullptr;
    // None in a run without a window.
    EngineSystem* renderer = nullptr;
    EngineSystem* audio = nullptr;

    // A system not made has no place in the frame.
    FrameOrder order() const;
};

}  // namespace furrow
