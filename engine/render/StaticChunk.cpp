/*
 * Gathers geometry in a CPU copy and sends it to a GPU buffer of the same fixed room. Each part
 * either stretches the ribbon quad it continues or is appended, and the map of open far edges
 * tells which quad that is. Appended data forms a tail past the uploaded counts, while a stretched
 * quad that was already sent is recorded in the dirty range; upload writes both and resets the
 * marks. Adding does no room check of its own, so ask whether a part fits first, and upload before
 * drawing what was added.
 */
#include "engine/render/StaticChunk.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// Step of the grid that edge positions are rounded to for lookup: 1.23456 becomes 12346. Corners
// that round differently find no match, and the quad is then appended on its own.
constexpr float kSameSpot = 1e-4f;

// Distance to the endless line through a and b: t is not clamped, so a point past b is still
// measured sideways. With a = (0,0,0), b = (1,0,0) and p = (3,0.005,0), t is 3 and the result
// 0.005. When a and b coincide there is no direction, and the distance to a is used.
float distanceToLine(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < 1e-12f) return glm::length(p - a);
    const float t = glm::dot(p - a, ab) / len2;
    return glm::length(p - (a + t * ab));
}

}  // namespace

StaticChunk::StaticChunk(int materialId, bool castShadows, size_t vertices, size_t indices)
    : materialId_(materialId), castShadows_(castShadows), vertexRoom_(vertices), indexRoom_(indices) {
    gpu_.reserve(vertices, indices);
}

// Counts the part in full, although a quad that welds would take no new room.
bool StaticChunk::fits(const SceneGeometry& part) const {
    return cpu_.vertices.size() + part.vertices.size() <= vertexRoom_ &&
           cpu_.indices.size() + part.indices.size() <= indexRoom_;
}

StaticChunk::EdgeKey StaticChunk::keyOf(const glm::vec3& left, const glm::vec3& right) {
    auto q = [](float v) { return std::lround(v / kSameSpot); };
    return {q(left.x), q(left.y), q(left.z), q(right.x), q(right.y), q(right.z)};
}

// Vertices 0, 1 the start edge (right, left), 2, 3 the far edge (left, right), as a ribbon lays them.
bool StaticChunk::isQuad(const SceneGeometry& part) {
    // Welding picks corners by their number, so a quad with any other index order is appended like
    // ordinary geometry.
    static const std::uint32_t ribbon[6] = {0, 1, 2, 2, 3, 0};
    return part.vertices.size() == 4 && part.indices.size() == 6 &&
           std::equal(part.indices.begin(), part.indices.end(), ribbon);
}

// One half-open range spans all changes: 2 to 4 and then 102 to 104 gives 2 to 104. SIZE_MAX and 0
// stand for an empty range.
void StaticChunk::markDirty(size_t from, size_t to) {
    dirtyFrom_ = std::min(dirtyFrom_, from);
    dirtyTo_ = std::max(dirtyTo_, to);
}

bool StaticChunk::tryWeld(const SceneGeometry& quad) {
    const auto& q = quad.vertices;
    // The new quad's start edge is given as left, right (vertices 1, 0), the order in which far
    // edges (2, 3) are stored; swapped, the keys would not match.
    auto it = ends_.find(keyOf(q[1].position, q[0].position));
    if (it == ends_.end()) return false;
    const std::uint32_t first = it->second.first;
    SceneVertex* last = &cpu_.vertices[first];
    // The new far edge must lie on the stretched quad's sides, extended: on a curve it soon
    // leaves them, and the quad ends there, so no welded quad strays from the ribbon.
    const bool onLeft = distanceToLine(q[2].position, last[1].position, last[2].position) <= kTolerance;
    const bool onRight = distanceToLine(q[3].position, last[0].position, last[3].position) <= kTolerance;
    const glm::vec3 startMid = 0.5f * (last[0].position + last[1].position);
    const glm::vec3 endMid = 0.5f * (last[2].position + last[3].position);
    const glm::vec3 newMid = 0.5f * (q[2].position + q[3].position);
    // A quad folding back over the last one can also lie on its side lines; the positive dot
    // product rules it out.
    const bool onward = glm::dot(endMid - startMid, newMid - endMid) > 0.0f;
    if (!onLeft || !onRight || !onward || glm::length(newMid - startMid) > kLongestQuad) return false;
    // Stretch the last quad to the new far edge; its texture runs on by the new quad's span.
    const float span = q[2].uv.y - q[1].uv.y;
    last[2].position = q[2].position;
    last[3].position = q[3].position;
    // If v ran from 0 to 2 and the new quad covers 0 to 0.5, the far edge now gets 2.5.
    last[2].uv.y += span;
    last[3].uv.y += span;
    // The old far edge is now inside the quad, so its key must go and the new far edge take its
    // place, or the next quad would not find it.
    ends_.erase(it);
    ends_[keyOf(last[2].position, last[3].position)] = {first};
    markDirty(first + 2, first + 4);
    for (const SceneVertex& v : q) {
        low_ = glm::min(low_, v.position);
        high_ = glm::max(high_, v.position);
    }
    return true;
}

void StaticChunk::add(const SceneGeometry& part, bool weld) {
    const bool quad = isQuad(part);
    if (weld && quad && tryWeld(part)) return;
    // Taken before the append, while the size is still the index of the part's first vertex.
    const auto base = static_cast<std::uint32_t>(cpu_.vertices.size());
    cpu_.append(part);
    for (const SceneVertex& v : part.vertices) {
        low_ = glm::min(low_, v.position);
        high_ = glm::max(high_, v.position);
    }
    if (weld && quad) ends_[keyOf(part.vertices[2].position, part.vertices[3].position)] = {base};
}

void StaticChunk::clear() {
    cpu_.vertices.clear();
    cpu_.indices.clear();
    ends_.clear();
    uploadedVertices_ = uploadedIndices_ = 0;
    dirtyFrom_ = SIZE_MAX;
    dirtyTo_ = 0;
    // Inverted bounds, so that the first vertex added replaces both corners.
    low_ = glm::vec3(1e30f);
    high_ = glm::vec3(-1e30f);
    gpu_.setIndexCount(0);
}

void StaticChunk::upload() {
    // Cut off at the uploaded count, as the tail below carries the rest: with 100 uploaded and 98
    // to 104 dirty, this writes 98 and 99.
    if (dirtyFrom_ < uploadedVertices_)
        gpu_.writeVertices(dirtyFrom_, &cpu_.vertices[dirtyFrom_], std::min(dirtyTo_, uploadedVertices_) - dirtyFrom_);
    if (cpu_.vertices.size() > uploadedVertices_)
        gpu_.writeVertices(uploadedVertices_, &cpu_.vertices[uploadedVertices_],
                           cpu_.vertices.size() - uploadedVertices_);
    // Indices need no dirty range: a weld moves vertices and leaves the indices as they are.
    if (cpu_.indices.size() > uploadedIndices_)
        gpu_.writeIndices(uploadedIndices_, &cpu_.indices[uploadedIndices_], cpu_.indices.size() - uploadedIndices_);
    uploadedVertices_ = cpu_.vertices.size();
    uploadedIndices_ = cpu_.indices.size();
    dirtyFrom_ = SIZE_MAX;
    dirtyTo_ = 0;
    gpu_.setIndexCount(uploadedIndices_);
}

}  // namespace furrow
