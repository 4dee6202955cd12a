/*
 * Keeps an object's effective activation in step with its ancestors and takes in its components. A
 * change of the own flag or of the parent's state runs down the subtree through
 * refreshActiveInHierarchy, which tells the world of each object that really changed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace furrow {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    const bool now = live_ && activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Set before the world is told and the children refreshed, because each child reads this flag
    // from its parent.
    activeInHierarchy_ = now;
    world_.activationChanged(*this, now);
    // Copy: a callback may re-parent children while we walk them.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* c : children) c->gameObject().refreshActiveInHierarchy();
}

void GameObject::adopt(std::unique_ptr<Component> component, const ComponentType* type) {
    Component& c = *component;
    c.gameObject_ = this;
    c.type_ = type;
    components_.push_back(std::move(component));
    // Cached lookups include misses, so a null stored for this type would otherwise hide the new
    // component.
    lookups_.clear();
    world_.registerComponent(c);
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

}  // namespace furrow
