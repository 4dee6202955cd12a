/*
 * Keeps quads in separately allocated blocks, so growth never moves a quad, and notes the lowest
 * index rewritten since the renderer last caught up. The strip is registered with the
 * RenderRegistry from onEnable to onDisable.
 */
#include "engine/render/MarkStrip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

namespace furrow {

const std::array<glm::vec2, 4> MarkStrip::kUV = {glm::vec2(1, 0), glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1)};
const std::array<std::uint32_t, 6> MarkStrip::kTriangles = {0, 1, 2, 2, 3, 0};

std::uint64_t MarkStrip::nextSerial() {
    static std::uint64_t serial = 0;
    // The first serial is 1, so a newly made batch with serial 0 matches no strip.
    return ++serial;
}

MarkStrip::Quad& MarkStrip::at(size_t index) { return (*blocks_[index / kBlock])[index % kBlock]; }

const MarkStrip::Quad& MarkStrip::quad(size_t index) const {
    if (index >= size_)
        throw std::out_of_range("no mark " + std::to_string(index) + " in a strip of " + std::to_string(size_));
    return (*blocks_[index / kBlock])[index % kBlock];
}

size_t MarkStrip::add(const Quad& corners) {
    // At size 1024 a second block is made, and quad 1024 lands in block 1, place 0.
    if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<std::array<Quad, kBlock>>());
    at(size_) = corners;
    return size_++;
}

void MarkStrip::set(size_t index, const Quad& corners) {
    // Called for its range check alone, as at() has none.
    quad(index);
    at(index) = corners;
    // add needs no such step: changedFrom_ never exceeds the size, so added quads already lie at
    // or after it.
    changedFrom_ = std::min(changedFrom_, index);
}

Mesh MarkStrip::meshOf(size_t index) const {
    const Quad& q = quad(index);
    Mesh mesh;
    mesh.setVertices({q.begin(), q.end()});
    mesh.setTriangles({kTriangles.begin(), kTriangles.end()});
    mesh.recalculateNormals();
    mesh.setUV({kUV.begin(), kUV.end()});
    return mesh;
}

void MarkStrip::onEnable() { engine().get<RenderRegistry>().addStrip(*this); }

void MarkStrip::onDisable() { engine().get<RenderRegistry>().removeStrip(*this); }

}  // namespace furrow
