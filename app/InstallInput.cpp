/*
 * Makes one Input, provides it to the engine and builds InputFrames on that same object, so both
 * work on one input state; an Emscripten build adds BrowserTilt.
 */
#include "app/FrameSystems.h"
#include "app/Installers.h"
#include "app/ServiceSet.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserTilt.h"
#endif
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputFrames.h"

namespace furrow {

void installInput(ServiceSet& services, Engine& engine, const Options&, FrameSystems& frame) {
    Input& input = services.make<Input>(engine);
    engine.provide(input);
    frame.input = &services.make<InputFrames>(input);
#ifdef __EMSCRIPTEN__
    frame.deviceTilt = &services.make<BrowserTilt>(input);
#endif
}

}  // namespace furrow
