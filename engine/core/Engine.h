#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Contract.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Notices.h"
#include "engine/core/Platform.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Sequencer.h"
#include "engine/core/World.h"

namespace furrow {

class ComponentRegistry;
class SceneLoader;

// The engine: the world of scene objects, game time, timed sequences, scenes, the log, the
// notices for the player, and the services (store, physics, input, audio, ...) that the program provides. `frame` runs
// one frame of the loop.
class Engine {
public:
    Engine(const ComponentRegistry& registry, Platform platform, std::filesystem::path scenesDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const ComponentRegistry& registry() const { return registry_; }
    World& world() { return *world_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    // The time of day.
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Sequencer& sequences() { return sequences_; }
    Scenes& scenes() { return scenes_; }
    Log& log() { return log_; }
    Notices& notices() { return notices_; }
    const Notices& notices() const { return notices_; }
    Screen& screen() { return screen_; }
    const Platform& platform() const { return platform_; }
    // How far scaled game time has run past the last physics step, as a share of a step (0 to 1
    // once a frame's steps are done); the physics world shows bodies between their last two steps by it.
    double fixedStepFraction() const { return accumulator_ / time_.fixedDeltaTime; }

    // The services by type. The program's installers fill every slot that components and systems
    // take, a null stand-in where the machine lacks the device, and check it once (app's
    // requireServices), so code takes its service and never asks whether it is there. Each is
    // provided once: a second one would leave what took the first holding it.
    template <class T>
    void provide(T& service) {
        const size_t slot = slotOf<std::remove_cv_t<T>>();
        if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
        FURROW_CONTRACT(!services_[slot], std::string("engine service provided twice: ") + typeid(T).name());
        services_[slot] = &service;
    }
    // Throws std::logic_error naming a service that was never provided.
    template <class T>
    T& get() const {
        if (T* s = find<T>()) return *s;
        throw std::logic_error(std::string("engine service not provided: ") + typeid(T).name());
    }
    // Which systems each phase of the frame runs, in order.
    void setFrameOrder(FrameOrder order) { order_ = std::move(order); }

    // One frame of `dt` unscaled seconds.
    void frame(float dt);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    // While suspended, as a phone app is behind a full-screen ad, frames still collect input,
    // run the systems and draw, but the world, game time and timed sequences stand still. The
    // components hear of it as an application pause. Suspending in the middle of a frame stops
    // the world from there on.
    void suspend(bool suspended);
    bool suspended() const { return suspended_; }

private:
    template <class T>
    T* find() const {
        const size_t slot = slotOf<std::remove_cv_t<T>>();
        return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
    }
    void fixedSteps();
    void runWorld();

    const ComponentRegistry& registry_;
    Platform platform_;
    Log log_;
    Notices notices_;
    GameTime time_;
    Clock clock_;
    Screen screen_;
    Sequencer sequences_;
    // Components ask for services every frame: each service type has a slot of its own, found
    // without hashing its name.
    static size_t nextSlot();
    template <class T>
    static size_t slotOf() {
        static const size_t slot = nextSlot();
        return slot;
    }
    std::vector<void*> services_;
    FrameOrder order_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneLoader> loader_;
    Scenes scenes_;
    double accumulator_ = 0.0;
    bool quitRequested_ = false;
    bool suspended_ = false;
};

}  // namespace furrow
