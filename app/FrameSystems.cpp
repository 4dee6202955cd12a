#include "app/FrameSystems.h"

#include <algorithm>
#include <initializer_list>

namespace furrow {

namespace {

std::vector<EngineSystem*> made(std::initializer_list<EngineSystem*> systems) {
    std::vector<EngineSystem*> list;
    std::copy_if(systems.begin(), systems.end(), std::back_inserter(list),
                 [](EngineSystem* s) { return s != nullptr; });
    return list;
}

}  // namespace

// The frame, phase by phase; steps 3 to 6 (starts, frame callbacks, timed sequences, late-frame
// callbacks) and the scene load of 8 are the engine's own.
FrameOrder FrameSystems::order() const {
    return {
        // The frame's writes are held from its very start; the links no browser could be started
        // for are told on screen; the shadow map the last frame asked for is drawn now that its
        // picture is on its way.
        .openFrame = made({store, links, renderer}),
        // 1. This frame's input (in the browser with the tilt the page read), then the button
        // events the UI makes of it, what was posted to the Java UI thread, a house video's clock
        // and the ad networks' callbacks now due.
        .takeInput = made({input, deviceTilt, ui, javaUiThread, adScreen, adDelivery}),
        // 2. Each physics step.
        .fixedStep = made({physics}),
        // 7. The 3D scene, then the GUI pass over it.
        .render = made({renderer}),
        .gui = made({ui}),
        // The sources' changes of the frame reach their voices.
        .endFrame = made({audio}),
        // After the scene load, the frame's writes are committed together, and the page's copy
        // of the store follows them.
        .closeFrame = made({store, storeCopy}),
        // The store closes last, while the log still takes what could not be saved.
        .shutDown = made({store}),
    };
}

}  // namespace furrow
