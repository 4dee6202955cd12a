#include "game/tasks/FollowTarget.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/platform/GameServices.h"
#include "game/state/Route.h"
#include "game/tasks/BayApproach.h"
#include "game/tasks/FieldLane.h"
#include "game/tasks/TaskFlow.h"

namespace furrow {

void FollowTarget::describe(ComponentRegistry& registry) {
    registry.add<FollowTarget>("FollowTarget")
        .field("target", &FollowTarget::target)
        .field("distance", &FollowTarget::distance)
        .field("height", &FollowTarget::height)
        .field("heightDamping", &FollowTarget::heightDamping)
        .field("rotationDamping", &FollowTarget::rotationDamping)
        .field("Targets", &FollowTarget::Targets)
        .field("next", &FollowTarget::next);
}

GameObject* FollowTarget::Nexttarget(int n) {
    if (n < 0 || n >= static_cast<int>(Targets.size()) || !Targets[static_cast<size_t>(n)]) return nullptr;
    GameObject& o = Targets[static_cast<size_t>(n)]->gameObject();
    o.setActive(true);
    return &o;
}

void FollowTarget::start() {
    Route::reset(prefs(*this));
    plants_.find(services(*this).world);
}

void FollowTarget::lateUpdate() {
    const int n = Route::current(prefs(*this));
    GameObject* reached = Nexttarget(n);
    // Past the last target the pointer keeps its last direction.
    if (!reached) return;
    tempObj = reached;
    target = &reached->transform();
    glm::vec3 aim = target->position();
    const Transform* vehicle = transform().parent();
    const bool last = n == static_cast<int>(Targets.size()) - 1;
    // The route's end, a loading bay or the market's pad, is met best driving in along it.
    if (vehicle && (last || reached->compareTag(TaskFlow::kLoadingPointTag)))
        aim = BayApproach::aim(vehicle->position(), vehicle->forward(), *target);
    if (vehicle && last) {
        glm::vec3 ahead = vehicle->forward();
        ahead.y = 0.0f;
        if (glm::length(ahead) > 0.0f) ahead = glm::normalize(ahead);
        if (const GameObject* plant = nearestPlant(vehicle->position() + ahead * kLookAhead))
            aim = FieldLane::aim(vehicle->position(), plant->transform());
    }
    transform().lookAt(transform().position() + pointing(aim, vehicle), facing(vehicle));
}

glm::vec3 FollowTarget::facing(const Transform* vehicle) {
    if (!vehicle) return {0.0f, 1.0f, 0.0f};
    glm::vec3 behind = -vehicle->forward();
    behind.y = 0.0f;
    if (glm::dot(behind, behind) < 1e-8f) return {0.0f, 1.0f, 0.0f};
    // Towards the chase camera, behind the vehicle and above it.
    return glm::normalize(glm::normalize(behind) * kTowardsCamera + glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::vec3 FollowTarget::pointing(const glm::vec3& aim, const Transform* vehicle) const {
    glm::vec3 flat = aim - transform().position();
    flat.y = 0.0f;
    if (glm::dot(flat, flat) < 1e-8f) return aim - transform().position();
    flat = glm::normalize(flat);
    if (!vehicle) return flat;
    glm::vec3 ahead = vehicle->forward();
    ahead.y = 0.0f;
    if (glm::dot(ahead, ahead) < 1e-8f) return flat;
    // Seen from the chase camera behind the vehicle, a flat arrow pointing away or back is only
    // its edge; its nose raised as far as it points ahead, or lowered as far as it points back, it
    // shows its face.
    const float lean = kLean * glm::dot(flat, glm::normalize(ahead));
    return flat * std::cos(lean) + glm::vec3(0.0f, std::sin(lean), 0.0f);
}

const GameObject* FollowTarget::nearestPlant(const glm::vec3& from) {
    return plants_.least(from, [](const glm::vec3& to) { return glm::dot(to, to); });
}

}  // namespace furrow
