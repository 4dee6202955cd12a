#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace furrow::test {

// The object at a path of names, or a test failure that names the path.
inline GameObject& objectAt(const World& world, const std::string& path) {
    GameObject* o = world.findPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

template <class T>
T& componentAt(const World& world, const std::string& path) {
    T* c = objectAt(world, path).getComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
}

}  // namespace furrow::test
