/*
 * Enters the task components in the registry under fixed names. The field lists match those in the
 * classes' own describe methods, so a change to one needs the same change in the other.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/tasks/FollowTarget.h"
#include "game/tasks/MakeAJoint.h"
#include "game/tasks/Rotate.h"
#include "game/tasks/TruckJoint.h"
#include "game/tasks/rotate_me.h"

namespace furrow {

void registerTaskComponents(ComponentRegistry& registry) {
    registry.add<rotate_me>("rotate_me");
    registry.add<Rotate>("Rotate");
    registry.add<FollowTarget>("FollowTarget")
        .field("target", &FollowTarget::target)
        .field("distance", &FollowTarget::distance)
        .field("height", &FollowTarget::height)
        .field("heightDamping", &FollowTarget::heightDamping)
        .field("rotationDamping", &FollowTarget::rotationDamping)
        .field("Targets", &FollowTarget::Targets)
        .field("next", &FollowTarget::next);
    registry.add<MakeAJoint>("MakeAJoint");
    // Until coupling, update holds the trolleyWheels at zero rotation; on coupling, jointPosition
    // becomes the joint's connected anchor.
    registry.add<TruckJoint>("TruckJoint")
        .field("trolleyWheels", &TruckJoint::trolleyWheels)
        .field("jointPosition", &TruckJoint::jointPosition);
}

}  // namespace furrow
