#pragma once
#include <iosfwd>

#include "app/Options.h"

namespace furrow {

// One run of the game: builds the engine and its services from the options, loads the start
// scene, and runs frames until the script ends, the window closes, the game quits or a stop
// signal comes (StopSignals). Returns the exit status: 0 normal end, 1 failed expectation,
// 2 bad usage, data or script, 3 an internal error.
int runGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace furrow
