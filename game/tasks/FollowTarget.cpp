#include "game/tasks/FollowTarget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "game/platform/GameServices.h"
#include "game/state/Route.h"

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

void FollowTarget::start() { Route::reset(prefs(*this)); }

void FollowTarget::lateUpdate() {
    GameObject* reached = Nexttarget(Route::current(prefs(*this)));
    // Past the last target the pointer keeps its last direction.
    if (!reached) return;
    tempObj = reached;
    target = &reached->transform();
    transform().lookAt(target->position());
}

}  // namespace furrow
