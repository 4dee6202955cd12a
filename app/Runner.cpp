/*
 * Steps one GameRun until frame() returns false, then returns finish()'s status.
 */
#include "app/Runner.h"

#include "app/GameRun.h"

namespace furrow {

int runGame(const Options& options, std::ostream& out, std::ostream& err) {
    GameRun run(options, out, err);
    while (run.frame()) {
    }
    return run.finish();
}

}  // namespace furrow
