#pragma once
#include <glm/glm.hpp>

namespace furrow {

class Transform;

// A plant's lane: the line through it along its parent's forward axis, the way a field's plants
// are laid out in rows (and a loading bay runs up to its loading point). A vehicle heading for a plant in another lane
// than its own does best to steer for that lane a little ahead of itself, lining up on it, rather than at the plant,
// which would have it cross the lane.
struct FieldLane {
    // How far ahead of the vehicle, along the lane, the aim lies.
    static constexpr float kLookAhead = 6.0f;

    // Where a vehicle at `from` steers for to work along `plant`'s lane towards the plant; the
    // plant itself when it has no parent to give the lane's direction.
    static glm::vec3 aim(const glm::vec3& from, const Transform& plant);
};

}  // namespace furrow
