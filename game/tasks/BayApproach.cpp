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

float BayApproach::Line::along(const glm::vec3& at) const { return glm::dot(at - stop, axis); }

float BayApproach::Line::aside(const glm::vec3& at) const { return std::abs(glm::dot(at - stop, glm::vec3(axis.z, 0.0f, -axis.x))); }

std::optional<BayApproach::Line> BayApproach::lineOf(const Transform& stop) {
    const Transform* bay = stop.parent();
    const std::optional<glm::vec3> axis = bay ? flatDirection(bay->forward()) : std::nullopt;
    if (!axis) return std::nullopt;
    return Line{stop.position(), *axis};
}

bool BayApproach::rolledPast(const glm::vec3& from, const glm::vec3& heading, const Transform& stop) {
    const std::optional<Line> line = lineOf(stop);
    const std::optional<glm::vec3> ahead = flatDirection(heading);
    if (!line || !ahead) return false;
    const float along = line->along(from);
    return along > kPastFrom && along <= kPastReach && line->aside(from) <= kPastAside && glm::dot(*ahead, line->axis) >= kComingIn;
}

glm::vec3 BayApproach::aim(const glm::vec3& from, const glm::vec3& heading, const Transform& stop) {
    const std::optional<Line> line = lineOf(stop);
    if (!line) return stop.position();
    // Past the stop and in line with it: straight back onto it.
    if (rolledPast(from, heading, stop)) return line->stop;
    const float along = line->along(from);
    const float aside = line->aside(from);
    const std::optional<glm::vec3> ahead = flatDirection(heading);
    const float headingAlong = ahead ? glm::dot(*ahead, line->axis) : 1.0f;
    // Out beyond the mouth there is room to turn onto the line, whichever way the vehicle heads.
    if (along <= -kRunIn || comingIn(along, aside, headingAlong)) return FieldLane::aim(from, stop);
    return line->stop - line->axis * kRunIn;
}

}  // namespace furrow
