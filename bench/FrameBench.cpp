// Frame times of the windowed client at 1280 x 720: an empty scene, the render test farm (1,000
// wheat plants, buildings, trees, implements and the HUD) with the tractor driving through it
// and standing at the start, and the same farm with 72,000 skid-mark quads on the ground (ten
// minutes of marking on two wheels at 60 frames a second). Each run reports the median and 95th
// percentile frame in milliseconds; the farm reports its ratio to the empty scene, the marks
// their cost as a share of the farm's frame. Start-up (building the client and drawing its first
// frame) and the process's peak memory are reported too.
//
// A large game level (level 8: 1,056 plants, the whole HUD, physics) is timed as the autopilot
// plays it, at full resolution against the floor, and with the render scale left to adapt. The
// floor is the same frame without the 3D scene: the picture cleared, stretched onto the window as
// one full-screen textured quad, and the HUD over it (the simulation runs on). Scene and floor
// take turns in blocks of frames, A B A B, and the figure is the median of the blocks' ratios, so
// a machine whose speed drifts moves both sides alike. Run it where there is a display (Xvfb in CI).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/Autopilot.h"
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
#include "engine/render/Camera.h"
#include "engine/render/MarkStrip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/PreferenceStore.h"
#include "game/state/PrefKeys.h"

namespace {

namespace fs = std::filesystem;
using furrow::Engine;

constexpr int kFrames = 600;
constexpr float kStep = 1.0f / 60.0f;

// The client as the game builds it, over a scenes folder, started in `scene`.
class Client {
public:
    Client(const fs::path& scenes, const std::string& scene, int level = 1, std::optional<float> renderScale = 1.0f)
        : folder_(benchFolder() / "client") {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        furrow::registerCatalogue(registry_);
        furrow::Options options;
        options.scenesDir = scenes;
        options.prefs = folder_ / "prefs.sqlite";
        options.renderScale = renderScale;
        engine_ = std::make_unique<Engine>(registry_, furrow::Platform{}, scenes);
        auto& store = furrow::installStore(services_, *engine_, options.prefs);
        store.setInt(furrow::keys::Level, level);
        store.setInt(furrow::keys::Vehicle, 1);
        engine_->screen().width = 1280;
        engine_->screen().height = 720;
        driver_ = furrow::installServices(services_, *engine_, options);
        engine_->scenes().loadNow(scene);
    }
    ~Client() { engine_.reset(); }

    // One frame as the game loop runs it, shown on screen (the swap waits for the drawing).
    void frame() {
        float dt = 0.0f;
        driver_->nextFrame(dt);
        engine_->frame(kStep);
        driver_->present();
    }
    Engine& engine() { return *engine_; }

private:
    fs::path folder_;
    furrow::ComponentRegistry registry_;
    furrow::ServiceSet services_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<furrow::FrameDriver> driver_;
};

// Drives the farm's tractor (and its cultivator) up and down beside the field, the camera behind.
class Drive {
public:
    explicit Drive(Engine& engine)
        : tractor_(engine.world().findPath("Tractor")),
          implement_(engine.world().findPath("Cultivator")),
          camera_(engine.world().findPath("Main Camera")) {}
    void step() {
        t_ += kStep;
        const float z = -20.0f + std::fmod(t_ * 6.0f, 60.0f);
        const glm::vec3 at(0.5f * std::sin(t_ * 0.7f), 0.0f, z);
        if (tractor_) tractor_->transform().setLocalPosition(at);
        if (implement_) implement_->transform().setLocalPosition(at + glm::vec3(0, 0, -3.3f));
        if (camera_) camera_->transform().setLocalPosition(at + glm::vec3(-2.2f, 4.0f, -10.5f));
    }

private:
    furrow::GameObject* tractor_;
    furrow::GameObject* implement_;
    furrow::GameObject* camera_;
    float t_ = 0.0f;
};

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile95(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 95 / 100)];
}

// Times frames, one iteration each; reports the median and 95th percentile in milliseconds.
double timeFrames(benchmark::State& state, Client& client, const std::function<void()>& beforeFrame = {}) {
    for (int i = 0; i < 30; ++i) client.frame();  // warm caches, bake static marks
    std::vector<double> ms;
    for (auto _ : state) {
        if (beforeFrame) beforeFrame();
        const auto start = std::chrono::steady_clock::now();
        client.frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
    }
    const double median = medianOf(ms);
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = percentile95(ms);
    return median;
}

fs::path emptyScenes() {
    const fs::path dir = benchFolder() / "empty-scenes";
    fs::create_directories(dir);
    std::ofstream(dir / "Empty.json")
        << R"({"objects": [{"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})";
    return dir;
}

double emptyMedian = 0.0;
double farmMedian = 0.0;

void BM_EmptyScene(benchmark::State& state) {
    Client client(emptyScenes(), "Empty");
    emptyMedian = timeFrames(state, client);
}
BENCHMARK(BM_EmptyScene)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FarmDriving(benchmark::State& state) {
    Client client(fs::path(FURROW_SOURCE_DIR) / "scenes", "RenderTest");
    Drive drive(client.engine());
    farmMedian = timeFrames(state, client, [&drive] { drive.step(); });
    const furrow::Renderer::Stats& stats = client.engine().get<furrow::Renderer>().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    if (emptyMedian > 0.0) state.counters["x_empty"] = farmMedian / emptyMedian;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_FarmDriving)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The farm as the level opens, the camera behind the tractor looking along the field: the view
// with the most wheat near the camera.
void BM_FarmStartView(benchmark::State& state) {
    Client client(fs::path(FURROW_SOURCE_DIR) / "scenes", "RenderTest");
    timeFrames(state, client);
}
BENCHMARK(BM_FarmStartView)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// Marks as two marking wheels lay them over ten minutes: one quad a frame each, joined edge to
// edge, along a path that sweeps to and fro across the field at 6 m/s. A frame is drawn after
// every slice of marks, so that they bake as they come, as in play, rather than all streaming
// through one frame.
void layMarks(Client& client, int count) {
    Engine& engine = client.engine();
    constexpr int kMarksPerFrame = 400;
    furrow::Material skid;
    skid.texture.name = "skid_mark";
    skid.transparent = true;
    const int perWheel = count / 2;
    for (int wheel = 0; wheel < 2; ++wheel) {
        auto& strip = engine.world().createObject("Mark is here").addComponent<furrow::MarkStrip>();
        strip.material = skid;
        glm::vec3 left(0.0f), right(0.0f);
        for (int i = 0; i <= perWheel; ++i) {
            const float t = static_cast<float>(i) * kStep;
            // Up and down the field in long curving passes, 3 m apart.
            const float along = 30.0f * std::sin(t * 0.2f);
            const float across = 3.0f * std::floor(t * 0.2f / 3.14159f) + 2.0f * std::sin(t * 0.5f);
            const glm::vec3 centre(6.0f + across + (wheel ? 0.9f : -0.9f), 0.01f, 26.0f + along);
            const float step = kStep * 0.1f;
            const glm::vec3 ahead(2.0f * 0.5f * std::cos(t * 0.5f) * step, 0.0f,
                                  30.0f * 0.2f * std::cos(t * 0.2f) * step);
            const glm::vec3 side = 0.15f *
                                   glm::normalize(glm::cross(glm::vec3(0, 1, 0), ahead + glm::vec3(1e-6f, 0, 0)));
            const glm::vec3 newLeft = centre - side, newRight = centre + side;
            if (i > 0) {
                strip.add({right, left, newLeft, newRight});
                if (i % kMarksPerFrame == 0) client.frame();
            }
            left = newLeft;
            right = newRight;
        }
    }
}

// The farm driving with the marks shown and hidden in turns, in blocks of frames (A B A B): the
// marks' share of the frame is the median of the blocks' ratios.
void BM_FarmWithMarks(benchmark::State& state) {
    constexpr int kBlock = 30;
    Client client(fs::path(FURROW_SOURCE_DIR) / "scenes", "RenderTest");
    for (int i = 0; i < 30; ++i) client.frame();  // what the first frames make is not the marks'
    const double before = furrow::residentMegabytes();
    layMarks(client, 72000);
    state.counters["marks_added_MB"] = furrow::residentMegabytes() - before;
    std::vector<furrow::GameObject*> strips;
    for (furrow::GameObject* root : client.engine().world().roots())
        if (root->getComponent<furrow::MarkStrip>()) strips.push_back(root);
    Drive drive(client.engine());
    std::vector<double> ratios, with;
    for (auto _ : state) {
        double blockMedian[2];
        for (int side = 0; side < 2; ++side) {
            for (furrow::GameObject* s : strips) s->setActive(side == 0);
            std::vector<double> ms;
            for (int i = 0; i < kBlock; ++i) {
                drive.step();
                const auto start = std::chrono::steady_clock::now();
                client.frame();
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            if (side == 0) with.insert(with.end(), ms.begin(), ms.end());
            blockMedian[side] = medianOf(ms);
        }
        ratios.push_back(blockMedian[0] / blockMedian[1]);
        state.SetIterationTime(blockMedian[0] / 1000.0);
    }
    for (furrow::GameObject* s : strips) s->setActive(true);
    client.frame();
    state.counters["median_ms"] = medianOf(with);
    state.counters["extra_percent"] = 100.0 * (medianOf(ratios) - 1.0);
    state.counters["marks"] = static_cast<double>(client.engine().get<furrow::Renderer>().stats().marks);
    state.counters["marks_drawn"] = static_cast<double>(client.engine().get<furrow::Renderer>().stats().marksDrawn);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_FarmWithMarks)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// A real level through the game's own loop, played by the autopilot: it backs onto the
// cultivator, drives the road and works the wheat with the machine on, so physics, the HUD, the
// follow camera, the plants going and the marks all take their share.
class Level8 {
public:
    explicit Level8(std::optional<float> renderScale)
        : client_(fs::path(FURROW_SOURCE_DIR) / "scenes", "Level8", 8, renderScale),
          autopilot_(client_.engine(), client_.engine().get<furrow::Input>()) {
        autopilot_.setEnabled(true);
        furrow::GameObject* camera = client_.engine().world().findPath("Main Camera");
        camera_ = camera ? camera->getComponent<furrow::Camera>() : nullptr;
        for (int i = 0; i < 30; ++i) frame();
    }
    // The floor: no camera, so the picture is only cleared and stretched under the HUD (kept
    // even where the scene itself goes straight into the window); the world stands still
    // meanwhile, so the floor carries no simulation either.
    void showScene(bool on) {
        if (camera_) camera_->setEnabled(on);
        client_.engine().get<furrow::Renderer>().allowStraight(on);
        client_.engine().time().timeScale = on ? 1.0f : 0.0f;
        scene_ = on;
    }
    double frame() {
        if (scene_) autopilot_.drive();
        const auto start = std::chrono::steady_clock::now();
        client_.frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const furrow::Renderer& renderer() { return client_.engine().get<furrow::Renderer>(); }
    Client& client() { return client_; }

private:
    Client client_;
    furrow::Autopilot autopilot_;
    furrow::Camera* camera_ = nullptr;
    bool scene_ = true;
};

// Level 8 at full resolution against the floor, in blocks of frames that take turns.
void BM_Level8VsFloor(benchmark::State& state) {
    constexpr int kBlock = 30;
    Level8 level(1.0f);
    std::vector<double> scene, floor, ratios;
    for (auto _ : state) {
        double blockMedian[2];
        for (int side = 0; side < 2; ++side) {
            level.showScene(side == 0);
            level.frame();  // the switch itself
            std::vector<double> ms;
            for (int i = 0; i < kBlock; ++i) ms.push_back(level.frame());
            (side == 0 ? scene : floor).insert((side == 0 ? scene : floor).end(), ms.begin(), ms.end());
            blockMedian[side] = medianOf(ms);
        }
        ratios.push_back(blockMedian[0] / blockMedian[1]);
        state.SetIterationTime(blockMedian[0] / 1000.0);
    }
    state.counters["median_ms"] = medianOf(scene);
    state.counters["p95_ms"] = percentile95(scene);
    state.counters["floor_ms"] = medianOf(floor);
    state.counters["x_floor"] = medianOf(ratios);
    state.counters["draw_calls"] = level.renderer().stats().drawCalls;
    // The client's memory with ten minutes of marks on two wheels laid in the level.
    layMarks(level.client(), 72000);
    for (int i = 0; i < 10; ++i) level.frame();
    state.counters["resident_with_marks_MB"] = furrow::residentMegabytes();
}
BENCHMARK(BM_Level8VsFloor)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// Level 8 with the render scale left to hold the display's frame budget; then the floor's light
// load, under which the scale must climb back to full.
void BM_Level8Adaptive(benchmark::State& state) {
    Level8 level(std::nullopt);
    std::vector<double> ms;
    float lowest = 1.0f, sum = 0.0f;
    for (auto _ : state) {
        const double took = level.frame();
        state.SetIterationTime(took / 1000.0);
        ms.push_back(took);
        lowest = std::min(lowest, level.renderer().renderScale().scale());
        sum += level.renderer().renderScale().scale();
    }
    state.counters["median_ms"] = medianOf(ms);
    state.counters["p95_ms"] = percentile95(ms);
    state.counters["scale_lowest"] = lowest;
    state.counters["scale_mean"] = sum / static_cast<float>(ms.size());
    level.showScene(false);
    for (int i = 0; i < 180; ++i) level.frame();
    state.counters["scale_after_floor"] = level.renderer().renderScale().scale();
}
BENCHMARK(BM_Level8Adaptive)->Iterations(30 * 60)->UseManualTime()->Unit(benchmark::kMillisecond);

// From nothing to the farm's first frame on screen: window, renderer, fonts, scene, one frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Client client(fs::path(FURROW_SOURCE_DIR) / "scenes", "RenderTest");
        client.frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
