#include "app/web/BrowserLoop.h"

#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/FrameWork.h"
#include "app/GameRun.h"
#include "app/web/PageConsole.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace furrow {

namespace {

struct BrowserRun {
    std::unique_ptr<GameRun> run;
    PageConsole* console = nullptr;
    // What the console last answered, kept for the page to read.
    std::string answer;
    bool shown = false;
    FrameWork work;
};

BrowserRun& browser() {
    static BrowserRun b;
    return b;
}

void frame() {
    BrowserRun& b = browser();
    const double start = emscripten_get_now();
    const bool going = b.run->frame();
    // The browser shows the frame after this returns, so its whole time is the game's work.
    b.work.add(emscripten_get_now() - start);
    if (going) {
        // The page's loading screen gives way to the first frame.
        // The bodies are JavaScript, which the formatter would mangle.
        // clang-format off
        if (!b.shown) EM_ASM({ if (Module.furrowShown) Module.furrowShown(); });
        // clang-format on
        b.shown = true;
        return;
    }
    emscripten_cancel_main_loop();
    b.console = nullptr;
    const int status = b.run->finish();
    b.run.reset();
    // Closing the store saved what was left: the page's copy follows that too.
    // clang-format off
    EM_ASM({
        Module.furrowStore.saved();
        if (Module.furrowEnded) Module.furrowEnded($0);
    }, status);
    // clang-format on
}

}  // namespace

int runInBrowser(const Options& options) {
    BrowserRun& b = browser();
    b.run = std::make_unique<GameRun>(options, std::cout, std::cerr);
    if (b.run->started() && !b.run->hooked()) {
        Engine& engine = b.run->engine();
        auto console = std::make_unique<PageConsole>(engine, b.run->store(), engine.get<Input>());
        b.console = console.get();
        b.run->hook(std::move(console));
    }
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}

}  // namespace furrow

extern "C" {

// One command line of the automation script's language (see PageConsole::run); null once the
// game has ended.
EMSCRIPTEN_KEEPALIVE const char* furrow_command(const char* line) {
    furrow::BrowserRun& b = furrow::browser();
    if (!b.console) return nullptr;
    b.answer = b.console->run(line);
    return b.answer.c_str();
}

// The game's own work in the last frames (see FrameWork::json).
EMSCRIPTEN_KEEPALIVE const char* furrow_frame_work() {
    furrow::BrowserRun& b = furrow::browser();
    b.answer = b.work.json();
    return b.answer.c_str();
}

// Where a control is on the screen (see PageConsole::control); null once the game has ended.
EMSCRIPTEN_KEEPALIVE const char* furrow_control(const char* target) {
    furrow::BrowserRun& b = furrow::browser();
    if (!b.console) return nullptr;
    b.answer = b.console->control(target);
    return b.answer.c_str();
}
}
