#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

// The means to build procedural models: the primitives of the mesh library and the helpers
// that models are made of. Each adds its faces to the builder, through the builder's
// transform; primitives are unit-sized about the origin.
namespace furrow::shapes {

void box(MeshBuilder& b);
// A prism about y with `sides` faces and radii at the bottom and top (a cone when top is 0).
void prism(MeshBuilder& b, int sides, float bottom, float top);
void sphere(MeshBuilder& b, int rings, int segments);
// A ramp: full height at the back (-z), down to nothing at the front (+z).
void wedge(MeshBuilder& b);

// A sphere of diameter 1 whose vertices are pushed in and out by `roughness`, each face tinted
// between two colours (the same seed gives the same shape).
void lumpy(MeshBuilder& b, int rings, int segments, float roughness, glm::vec3 dark, glm::vec3 light,
           std::uint32_t seed);
// A small deterministic hash for shape variation, in [0, 1).
float noise(std::uint32_t seed);
// The transform that puts a unit shape at `at`, `size` large, turned by `yawDegrees` about y.
glm::mat4 place(glm::vec3 at, glm::vec3 size, float yawDegrees = 0.0f);
// A point on a circle of radius r in the y-z plane at x; the angle grows from +y towards +z.
glm::vec3 onDisc(float x, float r, float angle);

// Runs `add` with the builder's transform extended by `m`, then restores it.
template <class F>
void with(MeshBuilder& b, const glm::mat4& m, F&& add) {
    const glm::mat4 saved = b.transform();
    b.setTransform(saved * m);
    add();
    b.setTransform(saved);
}

}  // namespace furrow::shapes
