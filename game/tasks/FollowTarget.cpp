#include "game/tasks/FollowTarget.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "engine/store/Preferences.h"
#include "game/platform/GameServices.h"
#include "game/state/Route.h"
#include "game/tasks/BayApproach.h"
#include "game/tasks/FieldLane.h"
#include "game/tasks/FlatDirection.h"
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
        .field("next", &FollowTarget::next)
        .runtime("tempObj", &FollowTarget::tempObj);
}

GameObject* FollowTarget::Nexttarget(int n) {
    if (n < 0 || n >= static_cast<int>(Targets.size()) || !Targets[static_cast<size_t>(n)]) return nullptr;
    GameObject& o = Targets[static_cast<size_t>(n)]->gameObject();
    o.setActive(true);
    return &o;
}

void FollowTarget::start() {
    Route::reset(prefs(*this));
    plants_.find(services(*this).objects);
}

void FollowTarget::lateUpdate() {
    const int n = Route::current(prefs(*this));
    leadPlant_ = nullptr;
    GameObject* reached = Nexttarget(n);
    // Past the last target the pointer keeps its last direction.
    if (!reached) return;
    tempObj = reached;
    target = &reached->transform();
    glm::vec3 aim = target->position();
    const Transform* vehicle = transform().parent();
    const bool last = n == static_cast<int>(Targets.size()) - 1;
    const GameObject* plant = nullptr;
    if (vehicle && last) {
        const glm::vec3 ahead = flatDirection(vehicle->forward()).value_or(glm::vec3(0.0f));
        plant = nearestPlant(vehicle->position() + ahead * kLookAhead);
    }
    leadPlant_ = plant;
    if (plant) {
        aim = FieldLane::aim(vehicle->position(), plant->transform());
    } else if (vehicle && (last || reached->compareTag(TaskFlow::kLoadingPointTag))) {
        // The route's end, a loading bay or the market's pad, is met best driving in along it.
        aim = BayApproach::aim(vehicle->position(), vehicle->forward(), *target);
    }
    transform().lookAt(transform().position() + pointing(aim, vehicle), facing(vehicle));
}

glm::vec3 FollowTarget::facing(const Transform* vehicle) {
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const std::optional<glm::vec3> behind = vehicle ? flatDirection(-vehicle->forward()) : std::nullopt;
    // Towards the chase camera, behind the vehicle and above it.
    return behind ? glm::normalize(*behind * kTowardsCamera + up) : up;
}

glm::vec3 FollowTarget::pointing(const glm::vec3& aim, const Transform* vehicle) const {
    const std::optional<glm::vec3> flat = flatDirection(aim - transform().position());
    if (!flat) return aim - transform().position();
    const std::optional<glm::vec3> ahead = vehicle ? flatDirection(vehicle->forward()) : std::nullopt;
    if (!ahead) return *flat;
    // Seen from the chase camera behind the vehicle, a flat arrow pointing away or back is only
    // its edge; its nose raised as far as it points ahead, or lowered as far as it points back, it
    // shows its face.
    const float lean = kLean * glm::dot(*flat, *ahead);
    return *flat * std::cos(lean) + glm::vec3(0.0f, std::sin(lean), 0.0f);
}

const GameObject* FollowTarget::nearestPlant(const glm::vec3& from) {
    return plants_.least(from, [](const glm::vec3& to) { return glm::dot(to, to); });
}

}  // namespace furrow
