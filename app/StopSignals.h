#pragma once

namespace furrow {

// SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl-C, a terminal closed) end a run as its own
// end does, headless or windowed: the frame loop stops after the frame under way, the store is
// committed and closed, and then the process ends by the signal, as its sender expects. A
// second such signal ends it at once.
class StopSignals {
public:
    static void install();
    // The signal that asked the run to stop, else 0.
    static int caught();
    // After the run's clean end: when a signal asked for it, says so and ends by that signal.
    static void endByCaught();
};

}  // namespace furrow
