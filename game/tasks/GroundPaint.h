#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

class Component;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
struct Material;

// Marks painted flat on the ground (lines, dashes, arrows), gathered into one mesh: each stroke
// a band of quads a little above the ground, so that it shows over grass, soil and gravel alike.
// Points are in world space; the mesh is made in the space of the object that shows it.
class GroundPaint {
public:
    // How far above the ground the paint lies: over the road's gravel, under any wheel.
    static constexpr float kLift = 0.07f;

    // A band `width` wide along the points, at ground height (their y is ignored).
    void stroke(const std::vector<glm::vec3>& points, float width);

    // The strokes so far as a mesh in `space`'s local coordinates.
    std::shared_ptr<const Mesh> mesh(const Transform& space) const;

    // A child of `owner`'s object, named `name`, that shows a mesh with `material`: the
    // filter to give it one.
    static MeshFilter& canvas(Component& owner, const std::string& name, const Material& material);

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace furrow
