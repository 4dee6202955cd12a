#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace furrow {

class Component;
class World;

// A scene object: name, tag, activation, a transform in the hierarchy and its components.
// Objects are owned by the World; create and destroy them through it.
class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    // Adds a component of type T (constructed with `args`); it wakes at once if the object is active.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        adopt(std::move(c));
        return ref;
    }
    // Takes ownership of a component; `type` names it when it was made from the registry.
    void adopt(std::unique_ptr<Component> component, const class ComponentType* type = nullptr);

    // Objects are asked for the same few types every frame: each type is looked for among the
    // components once, until a component is added.
    template <class T>
    T* getComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({type, found});
        return found;
    }
    // The first component whose registered type name is `typeName`.
    Component* getComponent(std::string_view typeName) const;
    // The first T on this object or a descendant; inactive descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const Transform* c : transform_.children())
            if (T* t = c->gameObject().template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // The nearest T on this object or an ancestor.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().template getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Survives scene loads (only meaningful on a root object).
    void markPersistent() { persistent_ = true; }
    bool persistent() const { return persistent_; }
    bool destroyPending() const { return destroyPending_; }
    // "Farm/Tractor1/Tractor Joint": the names from the root down to this object.
    std::string path() const;

private:
    friend class World;
    void refreshActiveInHierarchy();

    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyPending_ = false;
    bool live_ = false;
};

// Shows or hides an object that a scene may have left unset.
inline void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

// Child `index` of an object that may be unset or lack it; null then.
inline GameObject* childOf(GameObject* parent, int index) {
    Transform* t = parent ? parent->transform().child(index) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// The parent of an object; null for a root.
inline GameObject* parentOf(const GameObject& object) {
    Transform* p = object.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

}  // namespace furrow
