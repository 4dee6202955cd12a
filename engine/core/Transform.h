#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace furrow {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are derived lazily and cached; changing a transform marks its subtree stale.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // Changes whenever the world pose may have changed (own or an ancestor's change) since it
    // was last read, so a service that mirrors poses can tell which ones moved.
    std::uint64_t worldVersion() const { return worldVersion_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalEulerAngles(const glm::vec3& degrees);
    void setLocalScale(const glm::vec3& s);

    // Inline: read by the thousand each frame, and nearly always fresh.
    glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
    glm::quat rotation() const {
        if (stale_) refresh();
        return worldRotation_;
    }
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setEulerAngles(const glm::vec3& degrees);

    const glm::mat4& localToWorld() const {
        if (stale_) refresh();
        return world_;
    }
    glm::mat4 worldToLocal() const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

    // Turns by Euler angles about the object's own axes, added to its current rotation.
    void rotate(const glm::vec3& degrees);
    // Turns the forward axis towards a world point, keeping `worldUp` as up.
    void lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});

    // A service that mirrors this transform (a static collider) asks to hear when it may have
    // moved: the world then lists it, once until it is taken (World::takeMoved).
    void watch() { ++watchers_; }
    void unwatch() { --watchers_; }

    Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or nullptr when there is none.
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // Re-parents (nullptr: to the scene root), keeping the world pose when asked.
    void setParent(Transform* newParent, bool keepWorldPose = true);
    // A descendant by a relative path of names ("Body/Cab"); nullptr when absent.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

private:
    friend class World;
    void markStale();
    void refresh() const;
    void attach(Transform* newParent, int index);
    void detach();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool stale_ = true;
    bool listed_ = false;
    std::uint16_t watchers_ = 0;
    std::uint64_t worldVersion_ = 0;
};

}  // namespace furrow
