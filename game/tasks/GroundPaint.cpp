/*
 * Turns polylines in world space into flat quads for painting on the ground. Calls to stroke
 * gather vertices and indices, and mesh copies what has been gathered so far into the local space
 * it is given, so strokes come first. The child object from canvas then takes that mesh through
 * its filter.
 */
#include "game/tasks/GroundPaint.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/platform/GameServices.h"
#include "game/tasks/FlatDirection.h"

namespace furrow {

// The points' own heights give way to kLift, and fewer than two points add nothing.
void GroundPaint::stroke(const std::vector<glm::vec3>& points, float width) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 a{points[i].x, kLift, points[i].z};
        const glm::vec3 b{points[i + 1].x, kLift, points[i + 1].z};
        const std::optional<glm::vec3> along = flatDirection(b - a);
        // Points that coincide on the ground give no direction to widen the quad across.
        if (!along) continue;
        const glm::vec3 side = glm::vec3(along->z, 0.0f, -along->x) * (0.5f * width);
        // Each quad reaches half a width past its ends, so the bends of a line close.
        const glm::vec3 reach = *along * (0.5f * width);
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        // A stroke from x = 0 to 2 with width 0.2 covers x from -0.1 to 2.1.
        vertices_.insert(vertices_.end(), {a - reach - side, a - reach + side, b + reach + side, b + reach - side});
        // Indices count from the quad's own first vertex: the second quad uses 4, 5, 6 and 6, 7,
        // 4.
        triangles_.insert(triangles_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

std::shared_ptr<const Mesh> GroundPaint::mesh(const Transform& space) const {
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> local;
    local.reserve(vertices_.size());
    for (const glm::vec3& v : vertices_) local.push_back(space.inverseTransformPoint(v));
    std::vector<glm::vec2> uv;
    uv.reserve(vertices_.size());
    // Relies on the four-corner order laid down in stroke: u runs across the width, v along the
    // length.
    for (size_t i = 0; i < vertices_.size(); ++i)
        uv.emplace_back((i % 4 == 1 || i % 4 == 2) ? 1.0f : 0.0f, (i % 4 >= 2) ? 1.0f : 0.0f);
    mesh->setVertices(std::move(local));
    // The w of 0 keeps the transform's translation out of the direction.
    const glm::vec3 up = glm::normalize(glm::vec3(space.worldToLocal() * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f)));
    mesh->setNormals(std::vector<glm::vec3>(vertices_.size(), up));
    mesh->setUV(std::move(uv));
    mesh->setTriangles(triangles_);
    return mesh;
}

MeshFilter& GroundPaint::canvas(Component& owner, const std::string& name, const Material& material) {
    GameObject& object = services(owner).objects.createObject(name, &owner.transform());
    // Made whole before the renderer first sees it.
    object.setActive(false);
    MeshFilter& filter = object.addComponent<MeshFilter>();
    MeshRenderer& renderer = object.addComponent<MeshRenderer>();
    renderer.material = material;
    renderer.castShadows = false;
    object.setActive(true);
    return filter;
}

}  // namespace furrow
