// The game's own work a frame on a phone's screen: the first level as it opens (the tractor at
// the start, the HUD, the wheel and the pedals) and as the autopilot drives it, 800 x 480, the
// phone platform, full render scale, in a window. The figure is the CPU time the game's thread spends on a frame
// (thread CPU time: the GL driver's own rasteriser threads and the waits to show a frame are left out), which is what
// the browser build's page test reads in Chromium for the same scene (FrameWork), so the two builds compare; headless,
// the same frames with nothing drawn. Run it where there is a display (SDL's off-screen driver, or Xvfb).
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameWork.h"
#include "app/GameRun.h"
#include "app/Options.h"
#include "bench/BenchFolder.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "game/state/PrefKeys.h"

namespace {

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

struct Case {
    bool headless = false;
    // The autopilot drives from the start, and the frames are timed from 10 s on, on the road
    // to the field; else the tractor stands where the level put it.
    bool driving = false;
};

void timeLevel1(benchmark::State& state, Case c) {
    const std::filesystem::path folder = benchFolder() / (std::string(c.headless ? "headless" : "window") +
                                                          (c.driving ? "-driving" : ""));
    std::filesystem::create_directories(folder);
    const std::filesystem::path prefs = folder / "prefs.sqlite", script = folder / "drive.furrow";
    furrow::PreferenceStore(prefs, nullptr).setInt(furrow::keys::Vehicle, 1);
    std::vector<std::string> args = {"--platform", "phone",   "--size", "800x480", "--render-scale",
                                     "1",          "--scene", "Level1", "--prefs", prefs.string()};
    if (c.headless) args.push_back("--headless");
    if (c.driving) {
        std::ofstream(script) << "autopilot on\nseconds 3600\n";
        args.insert(args.end(), {"--script", script.string()});
    }
    furrow::Options options = furrow::Options::parse(args);
    options.scenesDir = std::filesystem::path(FURROW_SOURCE_DIR) / "scenes";
    std::ostringstream out, err;
    furrow::GameRun run(options, out, err);
    // Programs compiled, shadows drawn, the vehicle at rest (or 10 s down the road).
    const double settle = c.driving ? 10.0 : 2.0;
    while (run.frame() && run.engine().time().unscaledTime < settle) {
    }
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

void BM_Level1OnAPhoneScreen(benchmark::State& state) { timeLevel1(state, {}); }
BENCHMARK(BM_Level1OnAPhoneScreen)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Level1OnAPhoneScreenDriving(benchmark::State& state) { timeLevel1(state, {.driving = true}); }
BENCHMARK(BM_Level1OnAPhoneScreenDriving)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same frames with nothing drawn: the simulation, the HUD's layout and the GUI pass's list,
// what of the frame is left to the game's thread where the drawing is another's.
void BM_Level1OnAPhoneScreenHeadless(benchmark::State& state) { timeLevel1(state, {.headless = true}); }
BENCHMARK(BM_Level1OnAPhoneScreenHeadless)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Level1OnAPhoneScreenDrivingHeadless(benchmark::State& state) {
    timeLevel1(state, {.headless = true, .driving = true});
}
BENCHMARK(BM_Level1OnAPhoneScreenDrivingHeadless)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
