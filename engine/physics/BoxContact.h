#pragma once
#include <optional>

#include <btBulletDynamicsCommon.h>

namespace furrow {

// Whether two boxes touch or overlap as Bullet's contact test finds them, where that is plain at
// a small part of its cost. Bullet rounds a box: it is its inner box (the half extents less the
// margin) grown by the margin on every side. Sharp boxes apart touch nowhere; inner boxes that
// overlap touch. In between, where only the rounded edges and corners can tell, the answer is
// nothing: ask the contact test.
std::optional<bool> boxesTouch(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                               const btTransform& poseB);

}  // namespace furrow
