#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HookList.h"
#include "engine/core/SceneObjects.h"

namespace furrow {

class Component;
class Engine;
class GameObject;
class Gui;
class Transform;

// Owns every scene object and component, keeps them in creation order, and runs the
// per-frame callbacks. Objects of a scene being built are "staged": they exist but get no
// callbacks until the scene is committed.
class World final : public SceneObjects {
public:
    explicit World(Engine& engine);
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr) override;
    // A new object that stays out of the world until commitStaged.
    GameObject& createStaged(std::string name, GameObject* parent);
    void commitStaged(const std::vector<GameObject*>& roots);
    void discardStaged(const std::vector<GameObject*>& roots);

    void destroy(GameObject& object) override;
    void flushDestroyed();
    // Removes every object not marked persistent, at once (a scene load).
    void destroyScene();

    GameObject* find(std::string_view name) const override;
    GameObject* findPath(std::string_view path) const override;
    GameObject* findWithTag(std::string_view tag) const override;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const override;
    const std::vector<GameObject*>& roots() const override { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();
    // The GUI pass: onGUI of every running component that draws.
    void runGui(Gui& gui);
    // Calls `f` for each started, active and enabled component, in creation order.
    template <class F>
    void forEachRunning(F&& f) {
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (isRunning(*c)) f(*c);
        }
    }
    size_t componentCount() const { return components_.size(); }
    // Counts changes to the hierarchy: objects coming, going or moving in it, turning active or
    // inactive, gaining components or enabling and disabling them. What is worked out from the
    // hierarchy alone (the UI's layout, with its own fields) holds while this stands.
    std::uint64_t structureVersion() const { return structure_; }
    // The watched transforms (Transform::watch) that may have moved since the last call, each
    // fresh again, so that its next move lists it anew.
    std::vector<Transform*> takeMoved();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    static bool isRunning(const Component& c);
    static bool activeAndEnabled(const Component& c);
    // Puts a component that runs now on the hook lists it is not on yet.
    void listRunning(Component& c);
    void listMoved(Transform& t) { moved_.push_back(&t); }
    void registerComponent(Component& c);
    void notifyEnabledChange(Component& c);
    void activationChanged(GameObject& object, bool active);
    void reparent(GameObject& object, GameObject* newParent);
    void goLive(GameObject& object);
    void teardown(GameObject& object);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    std::uint64_t made_ = 0;
    std::uint64_t structure_ = 0;
    HookList updates_{Component::kSkipUpdate}, fixedUpdates_{Component::kSkipFixedUpdate},
        lateUpdates_{Component::kSkipLateUpdate}, guis_{Component::kSkipGui};
    // Components that have not started yet: a start pass looks at these only.
    std::vector<Component*> unstarted_;
    bool startsDue_ = false;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Transform*> moved_;
};

}  // namespace furrow
