#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace furrow {

class Mesh;

// Quads laid on the ground one at a time (skid marks, tyre tracks) that stay where they were
// laid. Each is kept as its four corners in world space, 48 bytes, rather than as an object
// with a mesh of its own, and the renderer draws them all with the strip's material in a few
// batched calls. A quad's corners come in its own order: its triangles are (0, 1, 2) and
// (2, 3, 0), its texture runs u from corner 1 (0) to corner 0 (1) and v from the edge of
// corners 0 and 1 (0) to the edge of corners 2 and 3 (1).
class MarkStrip : public Component {
public:
    using Quad = std::array<glm::vec3, 4>;
    static constexpr size_t kBlock = 1024;
    static const std::array<glm::vec2, 4> kUV;
    static const std::array<std::uint32_t, 6> kTriangles;

    Material material;

    // Adds a quad; returns its index.
    size_t add(const Quad& corners);
    // Lays quad `index` anew.
    void set(size_t index, const Quad& corners);
    size_t size() const { return size_; }
    const Quad& quad(size_t index) const;
    // Quad `index` as a mesh of its own: four vertices, two triangles, normals from the
    // triangles, texture coordinates.
    Mesh meshOf(size_t index) const;
    // The first quad laid or laid anew since the renderer last took them.
    size_t changedFrom() const { return changedFrom_; }
    void changesTaken() { changedFrom_ = size_; }
    std::uint64_t serial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;

private:
    Quad& at(size_t index);

    // Blocks of fixed size, so the strip never holds twice its marks while it grows.
    std::vector<std::unique_ptr<std::array<Quad, kBlock>>> blocks_;
    size_t size_ = 0;
    size_t changedFrom_ = 0;
    std::uint64_t serial_ = nextSerial();
    static std::uint64_t nextSerial();
};

}  // namespace furrow
