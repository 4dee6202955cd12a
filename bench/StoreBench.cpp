#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>

#include "engine/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder under /tmp, removed again when the run ends.
class BenchStore {
public:
    BenchStore() : folder_(fs::path("/tmp") / ("furrow-store-bench-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        store_.emplace(folder_ / "prefs.sqlite", nullptr);
    }
    ~BenchStore() {
        store_.reset();
        fs::remove_all(folder_);
    }
    furrow::PreferenceStore& operator*() { return *store_; }

private:
    fs::path folder_;
    std::optional<furrow::PreferenceStore> store_;
};

// The game's busiest writers: the route counter, the outcome keys, the cash total.
void BM_Write(benchmark::State& state) {
    BenchStore store;
    constexpr std::array<std::string_view, 4> keys = {"NextTarget", "Time", "Earning", "TotalEarning"};
    int32_t value = 0;
    for (auto _ : state) {
        (*store).setInt(keys[value % keys.size()], value);
        ++value;
    }
}
BENCHMARK(BM_Write);

void BM_Read(benchmark::State& state) {
    BenchStore store;
    (*store).setInt("Level", 7);
    for (auto _ : state) benchmark::DoNotOptimize((*store).getInt("Level"));
}
BENCHMARK(BM_Read);

}  // namespace

BENCHMARK_MAIN();
