#include "app/web/BrowserTilt.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "engine/input/Input.h"

namespace furrow {

namespace {

// The pull of gravity along the screen's rightward axis, in g; NaN until the device has said.
// The body is JavaScript, which the formatter would mangle.
// clang-format off
EM_JS(double, pageTilt, (), { return Module.furrowTilt(); });
// clang-format on

}  // namespace

void BrowserTilt::takeInput() {
    const double x = pageTilt();
    if (!std::isnan(x)) input_.setAcceleration({static_cast<float>(x), 0.0f, 0.0f});
}

}  // namespace furrow
