// A headless frame of a driving tractor with no marks and with ten minutes of marks on two
// wheels (72,000 marks): the marks must leave the frame's cost flat. Also reports the process's
// resident memory with the marks laid, and how much laying them added.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "app/ComponentCatalog.h"
#include "app/FrameDriver.h"
#include "app/Installers.h"
#include "app/Options.h"
#include "app/ResidentMemory.h"
#include "app/ServiceSet.h"
#include "bench/BenchFolder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"
#include "game/driving/SkidSound.h"

namespace {

using namespace furrow;

void BM_FrameWithMarks(benchmark::State& state) {
    ComponentRegistry registry;
    registerCatalogue(registry);
    Options options;
    options.headless = true;
    options.scenesDir = std::filesystem::path(FURROW_SOURCE_DIR) / "scenes";
    options.prefs = benchFolder() / "prefs.sqlite";
    ServiceSet services;
    auto engine = std::make_unique<Engine>(registry, Platform{}, options.scenesDir);
    engine->log().openFile("/dev/null");
    installStore(services, *engine, options.prefs);
    auto driver = installServices(services, *engine, options);
    engine->scenes().loadNow("DrivingRange");
    engine->get<Input>().holdAxis("Vertical", 1.0f);
    // Lay the marks of ten minutes at 60 frames a second on two wheels.
    auto* wheel = engine->world().findPath("Farm/Tractor1/MarkWheelL")->getComponent<SkidSound>();
    const double before = residentMegabytes();
    wheel->skidding = 1;
    for (long i = 0; i < state.range(0); ++i) wheel->SkidMesh();
    wheel->skidding = 0;
    state.counters["added_MB"] = residentMegabytes() - before;
    for (int i = 0; i < 60; ++i) engine->frame(1.0f / 60.0f);
    for (auto _ : state) engine->frame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(engine->world().objectCount());
    state.counters["resident_MB"] = residentMegabytes();
    engine.reset();
}

}  // namespace

// One run each, so that what laying the marks adds is measured in a process that has not laid
// them before.
BENCHMARK(BM_FrameWithMarks)->Arg(0)->Arg(72000)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
