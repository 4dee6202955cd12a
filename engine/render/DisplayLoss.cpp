#include "engine/render/DisplayLoss.h"

#include <utility>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace furrow {

namespace {

std::function<void()>& ending() {
    static std::function<void()> end;
    return end;
}

#ifndef __EMSCRIPTEN__
// Xlib's handler of a broken connection: called on the thread that used the display, which is
// the game's; Xlib ends the process if it returns.
int connectionBroken(void*) {
    if (ending()) ending()();
    ::_exit(3);
}

using IoErrorHandler = int (*)(void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

// SDL loads Xlib itself when it opens a window on X: its handler is set there, and no library
// is linked or loaded for it otherwise.
void watchXlib() {
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    if (auto set = reinterpret_cast<SetIoErrorHandler>(::dlsym(xlib, "XSetIOErrorHandler"))) set(connectionBroken);
    ::dlclose(xlib);
}
#else
// A page's display does not go away under it.
void watchXlib() {}
#endif

}  // namespace

void DisplayLoss::onLoss(std::function<void()> end) {
    ending() = std::move(end);
    watchXlib();
}

}  // namespace furrow
