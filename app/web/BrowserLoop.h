#pragma once

namespace furrow {

struct Options;

// Plays a run in the browser: the browser calls for each frame as it is about to draw
// (emscripten_set_main_loop), so the page never blocks, and the page reaches the game through
// its console (furrow_command, furrow_control). Returns at once; the run goes on after main()
// has returned. When it ends (the player quits, or it cannot start), the page's furrowEnded is
// called with the exit status.
int runInBrowser(const Options& options);

}  // namespace furrow
