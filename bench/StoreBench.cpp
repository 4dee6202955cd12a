#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

#include "app/PrivateFolder.h"
#include "engine/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh private folder, removed again with all its files when the store closes.
class BenchStore {
public:
    furrow::PreferenceStore& operator*() { return store_; }

private:
    furrow::PrivateFolder folder_{fs::temp_directory_path(), "furrow-store-bench-"};
    furrow::PreferenceStore store_{folder_.path() / "prefs.sqlite", nullptr};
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
