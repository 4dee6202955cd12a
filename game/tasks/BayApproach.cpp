#include "game/tasks/BayApproach.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/tasks/FieldLane.h"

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
    if (!bay) return stop.position();
    glm::vec3 axis = bay->forward();
    axis.y = 0.0f;
    if (glm::length(axis) == 0.0f) return stop.position();
    axis = glm::normalize(axis);
    const glm::vec3 at = stop.position();
    const glm::vec3 off = from - at;
    const float along = glm::dot(off, axis);
    const float aside = std::abs(glm::dot(off, glm::vec3(axis.z, 0.0f, -axis.x)));
    glm::vec3 ahead = heading;
    ahead.y = 0.0f;
    const float headingAlong = glm::length(ahead) > 0.0f ? glm::dot(glm::normalize(ahead), axis) : 1.0f;
    // Out beyond the mouth there is room to turn onto the line, whichever way the vehicle heads.
    if (along <= -kRunIn || comingIn(along, aside, headingAlong)) return FieldLane::aim(from, stop);
    return at - axis * kRunIn;
}

}  // namespace furrow
