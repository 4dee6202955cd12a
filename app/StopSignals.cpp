#include "app/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

namespace furrow {

namespace {

volatile sig_atomic_t caughtSignal = 0;

void note(int signal) { caughtSignal = signal; }

const char* nameOf(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        default: return "SIGHUP";
    }
}

}  // namespace

void StopSignals::install() {
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // A write or a wait under way goes on; the second signal finds the default and ends the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignals::caught() { return caughtSignal; }

void StopSignals::endByCaught() {
    const int signal = caughtSignal;
    if (signal == 0) return;
    std::fprintf(stderr, "furrow: ended by %s\n", nameOf(signal));
    std::fflush(stderr);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace furrow
