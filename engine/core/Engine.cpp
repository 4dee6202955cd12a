#include "engine/core/Engine.h"

#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace furrow {

size_t Engine::nextSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine::Engine(const ComponentRegistry& registry, Platform platform, std::filesystem::path scenesDir)
    : registry_(registry),
      platform_(platform),
      world_(std::make_unique<World>(*this)),
      loader_(std::make_unique<SceneLoader>(*world_, registry, std::move(scenesDir))),
      scenes_(*world_, *loader_, log_, notices_) {}

Engine::~Engine() {
    // Objects go first, while the services their components use still stand.
    world_.reset();
    for (EngineSystem* s : order_.shutDown) s->shutDown();
    log_.flush();
}

void Engine::frame(float dt) {
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = suspended_ ? 0.0f : dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    sequences_.setNow(time_.time, time_.unscaledTime);
    notices_.advance(dt);

    for (EngineSystem* s : order_.openFrame) s->openFrame();
    for (EngineSystem* s : order_.takeInput) s->takeInput();
    if (suspended_ && time_.deltaTime != 0.0f) {
        // Suspended by this frame's input: the frame's game time never passes.
        time_.time -= time_.deltaTime;
        time_.deltaTime = 0.0f;
        sequences_.setNow(time_.time, time_.unscaledTime);
    }
    if (!suspended_) runWorld();
    for (EngineSystem* s : order_.render) s->render();
    for (EngineSystem* s : order_.gui) s->gui();
    for (EngineSystem* s : order_.endFrame) s->endFrame();
    world_->flushDestroyed();
    const bool loading = scenes_.loadPending();
    scenes_.performPending();
    // A new scene's physics starts on a whole step, whatever the last scene left over, so a
    // level plays alike whatever was played before it in the run.
    if (loading) accumulator_ = 0.0;
    ++time_.frameCount;
    for (EngineSystem* s : order_.closeFrame) s->closeFrame();
    log_.flush();
}

void Engine::runWorld() {
    world_->runStarts();
    fixedSteps();
    if (suspended_) return;
    world_->runStarts();
    world_->runUpdates();
    if (suspended_) return;
    sequences_.resume(time_.time, time_.unscaledTime);
    world_->runLateUpdates();
}

void Engine::suspend(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    applicationPause(suspended);
}

void Engine::fixedSteps() {
    const double step = time_.fixedDeltaTime;
    accumulator_ += static_cast<double>(time_.deltaTime);
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    while (accumulator_ + 1e-9 >= step && steps < GameTime::kMaxStepsPerFrame) {
        time_.deltaTime = time_.fixedDeltaTime;
        world_->runFixedUpdates();
        for (EngineSystem* s : order_.fixedStep) s->fixedStep(time_.fixedDeltaTime);
        accumulator_ -= step;
        ++steps;
    }
    // A frame too long to catch up with drops the rest instead of spiralling.
    if (accumulator_ >= step) accumulator_ = 0.0;
    time_.deltaTime = frameDelta;
}

void Engine::applicationPause(bool paused) {
    world_->forEachRunning([paused](Component& c) { c.onApplicationPause(paused); });
}

void Engine::applicationFocus(bool focused) {
    world_->forEachRunning([focused](Component& c) { c.onApplicationFocus(focused); });
}

}  // namespace furrow
