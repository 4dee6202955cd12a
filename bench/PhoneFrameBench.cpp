// The game's own work a frame on a phone's screen: the first level as it opens (the tractor at
// the start, the HUD, the wheel and the pedals), 800 x 480, the phone platform, full render
// scale, in a window. The figure is the CPU time the game's thread spends on a frame (thread CPU
// time: the GL driver's own rasteriser threads and the waits to show a frame are left out), which
// is what the browser build's page test reads in Chromium for the same scene (FrameWork), so the
// two builds compare. Run it where there is a display (SDL's off-screen driver, or Xvfb).
#include <benchmark/benchmark.h>

#include <ctime>
#include <iostream>
#include <sstream>

#include "app/FrameWork.h"
#include "app/GameRun.h"
#include "app/Options.h"
#include "bench/BenchFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/state/PrefKeys.h"

namespace {

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

void BM_Level1OnAPhoneScreen(benchmark::State& state) {
    constexpr int kSettleFrames = 120;  // programs compiled, shadows drawn, the vehicle at rest
    const std::filesystem::path prefs = benchFolder() / "phone" / "prefs.sqlite";
    std::filesystem::create_directories(prefs.parent_path());
    furrow::PreferenceStore(prefs, nullptr).setInt(furrow::keys::Vehicle, 1);
    furrow::Options options = furrow::Options::parse(
        {"--platform", "phone", "--size", "800x480", "--render-scale", "1", "--scene", "Level1", "--prefs", prefs.string()});
    options.scenesDir = std::filesystem::path(FURROW_SOURCE_DIR) / "scenes";
    std::ostringstream out, err;
    furrow::GameRun run(options, out, err);
    for (int i = 0; i < kSettleFrames; ++i) run.frame();
    furrow::FrameWork work;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        if (!run.frame()) state.SkipWithError(("the run ended: " + err.str()).c_str());
        const double ms = threadMilliseconds() - start;
        work.add(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["median_ms"] = work.median();
    state.counters["p95_ms"] = work.percentile95();
    run.finish();
}
BENCHMARK(BM_Level1OnAPhoneScreen)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
