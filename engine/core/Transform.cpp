/*
 * Setters change the local pose and mark the subtree stale; readers of world values rebuild the
 * cached matrix and rotation on demand, parents first. World setters convert into the parent's
 * space and then use the local ones. Changing parent goes through the World, while attach and
 * detach edit only the links.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace furrow {

void Transform::markStale() {
    // A stale transform always has stale descendants, so the walk can stop early.
    if (stale_) return;
    stale_ = true;
    ++worldVersion_;
    if (watchers_ && !listed_) {
        listed_ = true;
        owner_.world().listMoved(*this);
    }
    for (Transform* c : children_) c->markStale();
}

// The parent's getters refresh it first, so a fresh transform has only fresh ancestors. markStale
// relies on that when it stops early.
void Transform::refresh() const {
    if (!stale_) return;
    // A point is scaled, then turned, then moved: with scale 2 and position (5, 0, 0), the point
    // (1, 0, 0) lands on (7, 0, 0) when unrotated.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    if (parent_) {
        world_ = parent_->localToWorld() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    stale_ = false;
}

glm::vec3 Transform::localEulerAngles() const { return eulerFromQuat(localRotation_); }

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markStale();
}

void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    markStale();
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markStale();
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::eulerAngles() const { return eulerFromQuat(rotation()); }

// Multiplies scales axis by axis and ignores rotation, so under a turned, unevenly scaled parent
// it only approximates the scale in the world matrix.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const glm::vec3& p) {
    setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.0f)) : p);
}

void Transform::setRotation(const glm::quat& q) {
    // World rotation is parent times local, hence the inverse on the left: a parent at 30 degrees
    // about y and a wanted 90 give 60 locally.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::rotate(const glm::vec3& degrees) { setLocalRotation(localRotation_ * quatFromEuler(degrees)); }

void Transform::lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 to = worldPoint - position();
    // A target closer than a millionth of a unit has no usable direction, so the rotation stays as
    // it is.
    if (glm::dot(to, to) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(to);
    glm::vec3 r = glm::cross(worldUp, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are where x, y and z end up. For f = (1, 0, 0) and y up, r is (0, 0, -1) and u
    // is (0, 1, 0).
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Transform::detach() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    parent_ = nullptr;
}

void Transform::attach(Transform* newParent, int index) {
    parent_ = newParent;
    if (!newParent) return;
    auto& s = newParent->children_;
    // A negative or too large index appends: with three children, -1 and 7 both become 3.
    if (index < 0 || index > static_cast<int>(s.size())) index = static_cast<int>(s.size());
    s.insert(s.begin() + index, this);
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    // Going under itself or a descendant would close a loop, and refresh would then recurse
    // without end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(*this))) return;
    // Read before the links change, since lossyScale and any refresh afterwards would use the new
    // parent.
    const glm::vec3 p = position();
    const glm::quat q = rotation();
    const glm::vec3 s = lossyScale();
    owner_.world().reparent(owner_, newParent ? &newParent->gameObject() : nullptr);
    if (keepWorldPose) {
        setPosition(p);
        setRotation(q);
        // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent's scale is 0,
        // the world value is kept to avoid dividing by zero.
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        setLocalScale(
            glm::vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z));
    }
    // Needed when the pose is not kept, as no setter has run then; after the setters it returns at
    // once.
    markStale();
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    // Takes the first child of a matching name at each level and never backtracks, so of two
    // children named "Body" only the first is searched for "Cab". Empty parts are skipped, and an
    // empty path gives this transform.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace furrow
