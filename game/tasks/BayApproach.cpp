#include "game/tasks/BayApproach.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/tasks/FieldLane.h"
#include "game/tasks/FlatDirection.h"

namespace furrow {

namespace {

// Short of the stop, heading in, and no further aside than the bay's mouth widening outwards.
bool comingIn(float along, float aside, float headingAlong) {
    return along < 0.0f && headingAlong >= BayApproach::kComingIn &&
           aside <= BayApproach::kInLine + BayApproach::kInLineSpread * -along;
}

}  // namespace

glm::vec3 BayApproach::aim(const glm::vec3& from, const glm::vec3& heading, const Transform& stop) {
    const Transform* bay = stop.parent();
    const std::optional<glm::vec3> line = bay ? flatDirection(bay->forward()) : std::nullopt;
    if (!line) return stop.position();
    const glm::vec3 axis = *line;
    const glm::vec3 at = stop.position();
    const glm::vec3 off = from - at;
    const float along = glm::dot(off, axis);
    const float aside = std::abs(glm::dot(off, glm::vec3(axis.z, 0.0f, -axis.x)));
    const std::optional<glm::vec3> ahead = flatDirection(heading);
    const float headingAlong = ahead ? glm::dot(*ahead, axis) : 1.0f;
    // Out beyond the mouth there is room to turn onto the line, whichever way the vehicle heads.
    if (along <= -kRunIn || comingIn(along, aside, headingAlong)) return FieldLane::aim(from, stop);
    return at - axis * kRunIn;
}

}  // namespace furrow
