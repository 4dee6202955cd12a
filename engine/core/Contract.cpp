/*
 * Reports a broken contract on standard error and aborts, which unwinds nothing: no destructors
 * run.
 */
#include "engine/core/Contract.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace furrow {

void breakContract(std::string_view what, const char* condition, const char* file, int line) {
    const std::string text = "furrow: broken contract: " + std::string(what) + " (" + condition + ") at " + file + ":" +
                             std::to_string(line) + "\n";
    std::fputs(text.c_str(), stderr);
    // abort() need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace furrow
