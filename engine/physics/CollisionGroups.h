#pragma once

// Broadphase groups of the physics world. Sensors (trigger volumes) never pair in Bullet's own
// pipeline: the trigger tracker finds their contacts itself, so hundreds of them cost nothing
// per step.
namespace furrow::groups {

inline constexpr int kStatic = 1;  // solid colliders without a rigid body
inline constexpr int kBody = 2;    // rigid bodies (their solid colliders)
inline constexpr int kSensor = 4;  // trigger volumes, static or riding on a body
inline constexpr int kStaticMask = kBody;
inline constexpr int kDynamicMask = kStatic | kBody;
inline constexpr int kKinematicMask = kBody;

// What a Bullet collision object's user index says it is.
inline constexpr int kColliderObject = 1;  // user pointer: ColliderProxy
inline constexpr int kBodyObject = 2;      // user pointer: BodyProxy

}  // namespace furrow::groups
