#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class GameObject;
class Transform;

// What game code may do with the scene's objects: find them, make them and destroy them,
// without reaching the steps that run them through the frame.
class SceneObjects {
public:
    virtual ~SceneObjects() = default;
    // The first active object with this name; a name with '/' is a path from a root.
    virtual GameObject* find(std::string_view name) const = 0;
    // The object at a path of names from a root, active or not.
    virtual GameObject* findPath(std::string_view path) const = 0;
    virtual GameObject* findWithTag(std::string_view tag) const = 0;
    virtual std::vector<GameObject*> findAllWithTag(std::string_view tag) const = 0;
    virtual const std::vector<GameObject*>& roots() const = 0;
    // A new live object under `parent` (or at the root).
    virtual GameObject& createObject(std::string name, Transform* parent = nullptr) = 0;
    // Removes the object and its subtree at the end of the frame.
    virtual void destroy(GameObject& object) = 0;
};

}  // namespace furrow
