#pragma once
#include <iosfwd>

#include "app/Options.h"

namespace furrow {

// The exit status of a run whose end came from a fault of the game's own (an exception that
// reached the frame loop) or from outside it (the display lost).
constexpr int kInternalError = 3;

// One run of the game: builds the engine and its services from the options, loads the start
// scene, and runs frames until the script ends, the window closes, the game quits or a stop
// signal comes (StopSignals). Returns the exit status: 0 normal end, 1 failed expectation,
// 2 bad usage, data or script, 3 an internal error.
int runGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace furrow
