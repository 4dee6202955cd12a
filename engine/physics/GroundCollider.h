#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/HeightGrid.h"

namespace furrow {

// The ground. Without `heights`: an endless plane through the collider's centre, facing the
// object's up axis. With them: a height field spanning `size` (its x and z extents) centred on
// the collider's centre, each height measured up from it. Ground is always static.
class GroundCollider : public Collider {
public:
    static void describe(ComponentRegistry& registry);

    HeightGrid heights;
    glm::vec2 size{100.0f, 100.0f};

    std::unique_ptr<btCollisionShape> createShape(const glm::vec3& scale) override;
    bool encloses(const glm::vec3& point, const glm::vec3& scale) const override;
    glm::vec3 shapeOrigin() const override;
    bool alwaysStatic() const override { return true; }

private:
    float lowest() const;
    float highest() const;
    // The height at a point of the grid given in cells from its first sample, between samples
    // by bilinear blending; false outside the grid.
    bool heightAt(float column, float row, float& height) const;

    // What the Bullet height field reads; it must outlive the shape.
    std::vector<float> shapeSamples_;
};

}  // namespace furrow
