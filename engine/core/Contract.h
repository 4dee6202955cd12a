#pragma once
#include <string_view>

namespace furrow {

// Stops the program: an assumption of our own code does not hold. Says what, the condition and
// where, on standard error.
[[noreturn]] void breakContract(std::string_view what, const char* condition, const char* file, int line);

}  // namespace furrow

// A contract of our own code, never a check of bad data (a scene, a script, the store or a
// settings file gets its clear error and status 2 instead): a key name misspelt in code, a
// service provided twice, a child layout the game relies on that does not hold. With contracts
// on (FURROW_CONTRACTS: Debug and RelWithDebInfo builds, which the scripts and the tests use) a
// broken one stops the program where it broke; `what` is worked out only then. A Release build
// leaves the check out, condition and all, and carries on with the code after it, which guards
// the release as before: a misspelt key reads as never pressed, a missing child is skipped.
#ifdef FURROW_CONTRACTS
#define FURROW_CONTRACT(condition, what) \
    ((condition) ? static_cast<void>(0) : ::furrow::breakContract((what), #condition, __FILE__, __LINE__))
#else
#define FURROW_CONTRACT(condition, what) static_cast<void>(sizeof(!(condition)))
#endif
