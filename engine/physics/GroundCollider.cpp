/*
 * Builds a Bullet shape from a grid of heights and tells whether a point lies under the ground.
 * With an empty grid both use a flat plane at height zero; otherwise both derive the cell size
 * from the extent, the sample count and the object's scale. shapeOrigin and encloses must agree on
 * the middle of the height range.
 */
#include "engine/physics/GroundCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/ColliderType.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

namespace furrow {

void GroundCollider::describe(ComponentRegistry& registry) {
    addColliderType<GroundCollider>(registry, "GroundCollider")
        .field("heights", &GroundCollider::heights)
        .field("size", &GroundCollider::size);
}

// Needs at least one sample, since it dereferences the search result; callers test heights.empty()
// first.
float GroundCollider::lowest() const { return *std::min_element(heights.samples.begin(), heights.samples.end()); }

float GroundCollider::highest() const { return *std::max_element(heights.samples.begin(), heights.samples.end()); }

// Bullet centres a height field on the middle of its height range.
glm::vec3 GroundCollider::shapeOrigin() const {
    if (heights.empty()) return center;
    // Heights from 2 to 6 put the origin 4 above the centre.
    return center + glm::vec3(0.0f, 0.5f * (lowest() + highest()), 0.0f);
}

std::unique_ptr<btCollisionShape> GroundCollider::createShape(const glm::vec3& scale) {
    if (heights.empty()) return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    // A copy, so that edits to heights cannot free or move the memory Bullet reads.
    shapeSamples_ = heights.samples;
    auto field = std::make_unique<btHeightfieldTerrainShape>(heights.columns, heights.rows, shapeSamples_.data(),
                                                             lowest(), highest(), 1, false);
    // Five columns make four cells: a size.x of 100 gives a spacing of 25 before the object's
    // scale.
    field->setLocalScaling(btVector3(size.x / static_cast<float>(heights.columns - 1) * scale.x, scale.y,
                                     size.y / static_cast<float>(heights.rows - 1) * scale.z));
    return field;
}

bool GroundCollider::heightAt(float column, float row, float& height) const {
    const float lastColumn = static_cast<float>(heights.columns - 1), lastRow = static_cast<float>(heights.rows - 1);
    if (column < 0.0f || row < 0.0f || column > lastColumn || row > lastRow) return false;
    // The last sample belongs to the cell before it: with 5 columns, column 4 gives c = 3 and fc =
    // 1, which keeps c + 1 inside the grid.
    const int c = std::min(static_cast<int>(column), heights.columns - 2);
    const int r = std::min(static_cast<int>(row), heights.rows - 2);
    const float fc = column - static_cast<float>(c), fr = row - static_cast<float>(r);
    const float near = heights.at(r, c) + (heights.at(r, c + 1) - heights.at(r, c)) * fc;
    const float far = heights.at(r + 1, c) + (heights.at(r + 1, c + 1) - heights.at(r + 1, c)) * fc;
    height = near + (far - near) * fr;
    return true;
}

bool GroundCollider::encloses(const glm::vec3& point, const glm::vec3& scale) const {
    if (heights.empty()) return point.y < 0.0f;
    const float cellX = size.x / static_cast<float>(heights.columns - 1) * scale.x;
    const float cellZ = size.y / static_cast<float>(heights.rows - 1) * scale.z;
    float h = 0.0f;
    // The point is measured from the middle of the field: with 5 columns 25 apart, x = 30 becomes
    // column 1.2 + 2 = 3.2.
    if (!heightAt(point.x / cellX + 0.5f * static_cast<float>(heights.columns - 1),
                  point.z / cellZ + 0.5f * static_cast<float>(heights.rows - 1), h))
        return false;
    return point.y < (h - 0.5f * (lowest() + highest())) * scale.y;
}

}  // namespace furrow
