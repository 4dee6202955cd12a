// One frame of the engine core (no physics, no rendering) over 1,000 active objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/BenchFolder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace furrow;

// A per-frame behaviour of the usual weight: turns its object a little every frame.
class Spinner : public Component {
public:
    void update() override { transform().rotate({0.0f, 0.5f, 0.0f}); }
};

// Writes Bench.json with one parent, "Field", and a repeat entry whose count is the argument, so
// 1000 gives "count": [1000]. Without spinning the components list is left empty, the only
// difference between the two scenes.
std::filesystem::path writeScene(int objects, bool spinning) {
    const auto& dir = benchFolder();
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the engine loads it. Each call overwrites the last scene.
    std::ofstream(dir / "Bench.json") << R"({"objects": [{"name": "Field", "children": [
        {"repeat": {"count": [)" << objects
                                      << R"(], "step": [1, 0, 0]},
         "object": {"name": "plant{n}", "tag": "plants", "components": [)"
                                      << (spinning ? R"({"type": "Spinner"})" : "") << R"(]}}]}]})";
    return dir;
}

void frames(benchmark::State& state, bool spinning) {
    ComponentRegistry registry;
    // The name must match the "type" written in the scene.
    registry.add<Spinner>("Spinner");
    Engine engine(registry, Platform{}, writeScene(static_cast<int>(state.range(0)), spinning));
    engine.scenes().loadNow("Bench");
    // One frame runs untimed, keeping first-frame work out of the measured loop.
    engine.frame(1.0f / 60.0f);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}

void BM_FrameSpinningObjects(benchmark::State& state) { frames(state, true); }
void BM_FramePassiveObjects(benchmark::State& state) { frames(state, false); }

}  // namespace

// The argument reaches writeScene through state.range(0).
BENCHMARK(BM_FrameSpinningObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePassiveObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
