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

std::optional<GroundLine> BayApproach::lineOf(const Transform& stop) {
    const Transform* bay = stop.parent();
    const std::optional<glm::vec3> axis = bay ? flatDirection(bay->forward()) : std::nullopt;
    if (!axis) return std::nullopt;
    return GroundLine{stop.position(), *axis};
}

bool BayApproach::rolledPast(const glm::vec3& from, const glm::vec3& heading, const Transform& stop) {
    const std::optional<GroundLine> line = lineOf(stop);
    const std::optional<glm::vec3> ahead = flatDirection(heading);
    if (!line || !ahead) return false;
    const float along = line->along(from);
    return along > kPastFrom && along <= kPastReach && std::abs(line->aside(from)) <= kPastBeside &&
           glm::dot(*ahead, line->axis) >= kComingIn;
}

glm::vec3 BayApproach::aim(const glm::vec3& from, const glm::vec3& heading, const Transform& stop) {
    const std::optional<GroundLine> line = lineOf(stop);
    if (!line) return stop.position();
    const float along = line->along(from);
    const float aside = std::abs(line->aside(from));
    // Rolled past: near the line, straight back onto the stop; further aside, onto the line ahead.
    if (rolledPast(from, heading, stop))
        return aside <= kPastAside ? line->origin : line->at(along + FieldLane::kLookAhead);
    const std::optional<glm::vec3> ahead = flatDirection(heading);
    const float headingAlong = ahead ? glm::dot(*ahead, line->axis) : 1.0f;
    // Out beyond the mouth there is room to turn onto the line, whichever way the vehicle heads.
    if (along <= -kRunIn || comingIn(along, aside, headingAlong)) return FieldLane::aim(from, stop);
    return line->at(-kRunIn);
}

}  // namespace furrow
