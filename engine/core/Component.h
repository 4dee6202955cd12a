#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace furrow {

class Collider;
class ComponentRegistry;
class ComponentType;
class Engine;
class GameObject;
class Gui;
class Transform;

// The base of every behaviour attached to a scene object. The engine calls the lifecycle hooks:
// awake once when the object first becomes active, onEnable/onDisable as it becomes active and
// enabled or stops being so, start before its first frame, update once per frame, fixedUpdate
// once per physics step, lateUpdate after every update, the trigger hooks on contacts, onGUI in
// the GUI pass, and onDestroy when the object goes.
//
// A type that scenes may name declares `static void describe(ComponentRegistry&)` and defines
// it at the top of its own source file: its scene name, its fields and its operations.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    const ComponentType* type() const { return type_; }
    // The registered type name, or empty for unregistered types.
    std::string_view typeName() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The base versions of the three per-frame hooks mark the component as not needing them,
    // so the world stops calling them: a scene of thousands of passive objects costs nothing.
    virtual void update() { skips_ |= kSkipUpdate; }
    virtual void fixedUpdate() { skips_ |= kSkipFixedUpdate; }
    virtual void lateUpdate() { skips_ |= kSkipLateUpdate; }
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    // Like the per-frame hooks, the base version drops the component from the GUI pass.
    virtual void onGUI(Gui&) { skips_ |= kSkipGui; }
    // The object or one of its ancestors was given a new parent.
    virtual void onTransformParentChanged() {}
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationFocus(bool) {}
    // A scene load asked for did not happen (the scene does not exist); this scene stays.
    virtual void onSceneLoadFailed(const std::string&) {}
    virtual void onDestroy() {}

    // Timed sequences, waiting in scaled game time and addressed by name.
    void startSequence(std::string_view name, float wait, std::function<void()> step);
    // Runs `step` after `delay`, then again every `interval`, until stopped.
    void startRepeating(std::string_view name, float delay, float interval, std::function<void()> step);
    // The same in unscaled time, which runs on while the time scale is 0.
    void startRepeatingUnscaled(std::string_view name, float delay, float interval, std::function<void()> step);
    // Cancels every pending run of that name on this component.
    void stopSequence(std::string_view name);
    bool sequenceRunning(std::string_view name) const;

private:
    friend class GameObject;
    friend class HookList;
    friend class World;
    static constexpr unsigned kSkipUpdate = 1, kSkipFixedUpdate = 2, kSkipLateUpdate = 4, kSkipGui = 8;
    unsigned skips_ = 0;
    // The hook lists the component is on (the same flags), and its place in the making order.
    unsigned listed_ = 0;
    std::uint64_t order_ = 0;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool dying_ = false;
};

}  // namespace furrow
