/*
 * Copies newly laid mark quads into fixed-size vertex chunks and merges straight runs into longer
 * quads where the texture repeats. For each strip, update finds or restarts its batch and send
 * walks the quads not yet sent; stretch tries to lengthen the open end, and append takes a new
 * place when it cannot. A batch's open end describes the last quad of its last chunk, and stretch
 * relies on that to find the corners to rewrite.
 */
#include "engine/render/MarkBatches.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

namespace furrow {

namespace {

constexpr GLuint kModelSlot = 4;
constexpr GLuint kColourSlot = 2;

// Measures to the endless line through a and b, not to the segment, so a point straight ahead of b
// counts as distance 0. When a and b nearly coincide there is no direction to divide by, and the
// distance to a is used.
float distanceToLine(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < 1e-12f) return glm::length(p - a);
    return glm::length(p - (a + glm::dot(p - a, ab) / len2 * ab));
}

}  // namespace

MarkBatches::MarkBatches() : indices_(genBuffer()) {
    std::vector<std::uint16_t> indices;
    indices.reserve(kQuads * 6);
    // Quad q uses corners q * 4 to q * 4 + 3, so quad 1 gets 4, 5, 6, 6, 7, 4. The highest corner
    // is 4096 * 4 - 1 = 16383, which fits 16 bits; raising kQuads beyond 16384 would not.
    for (size_t q = 0; q < kQuads; ++q)
        for (std::uint32_t i : MarkStrip::kTriangles) indices.push_back(static_cast<std::uint16_t>(q * 4 + i));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

MarkBatches::Chunk& MarkBatches::open(Batch& batch) {
    if (batch.chunks.empty() || batch.chunks.back()->quads == kQuads) {
        auto c = std::make_unique<Chunk>();
        c->vao = GlVertexArray(genVertexArray());
        c->vertices = GlBuffer(genBuffer());
        glBindVertexArray(c->vao.get());
        glBindBuffer(GL_ARRAY_BUFFER, c->vertices.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kQuads * 4 * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
        // The index buffer binding is part of the vertex array's state, so it has to be made while
        // this chunk's array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
        glBindVertexArray(0);
        batch.chunks.push_back(std::move(c));
        batch.end.reset();  // a quad in another chunk cannot be stretched from here
    }
    return *batch.chunks.back();
}

// Writes corners firstCorner to 3 and leaves the earlier ones on the GPU alone. With quad 5 and
// firstCorner 2 it sends 40 bytes at offset (5 * 4 + 2) * 20 = 440. The chunk's bounds only grow
// here.
void MarkBatches::write(Chunk& chunk, size_t quad, size_t firstCorner, const MarkStrip::Quad& corners, float v) {
    Vertex vertices[4];
    for (size_t k = firstCorner; k < 4; ++k) {
        const glm::vec2 uv = MarkStrip::kUV[k];
        vertices[k] = {corners[k], {uv.x, uv.y > 0.5f ? v : 0.0f}};
        chunk.low = glm::min(chunk.low, corners[k]);
        chunk.high = glm::max(chunk.high, corners[k]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, chunk.vertices.get());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>((quad * 4 + firstCorner) * sizeof(Vertex)),
                    static_cast<GLsizeiptr>((4 - firstCorner) * sizeof(Vertex)), &vertices[firstCorner]);
}

// Corners 0, 1 are a quad's first edge (right, left), 2, 3 its far edge (left, right).
bool MarkBatches::stretch(Batch& batch, const MarkStrip::Quad& q) {
    if (!batch.end) return false;
    MarkStrip::Quad& last = batch.end->corners;
    // Left is compared with left and right with right: the new quad's corner 1 meets the old
    // corner 2, and its corner 0 meets the old corner 3.
    if (glm::distance(q[1], last[2]) > kSameSpot || glm::distance(q[0], last[3]) > kSameSpot) return false;
    // The new far edge must lie on the stretched quad's sides, extended: on a curve it soon
    // leaves them, and the quad ends there, so no welded quad strays from the strip.
    const bool onLeft = distanceToLine(q[2], last[1], last[2]) <= kTolerance;
    const bool onRight = distanceToLine(q[3], last[0], last[3]) <= kTolerance;
    const glm::vec3 startMid = 0.5f * (last[0] + last[1]), endMid = 0.5f * (last[2] + last[3]),
                    newMid = 0.5f * (q[2] + q[3]);
    // The side tests use endless lines, so a quad folding back over the last one would pass them;
    // the dot product demands that the strip keeps going forward.
    const bool onward = glm::dot(endMid - startMid, newMid - endMid) > 0.0f;
    if (!onLeft || !onRight || !onward || glm::length(newMid - startMid) > kLongestQuad) return false;
    last[2] = q[2];
    last[3] = q[3];
    // One more texture repeat per welded quad: after three quads the far edge has v = 3, as if
    // each had run from 0 to 1.
    batch.end->v += 1.0f;
    Chunk& chunk = *batch.chunks.back();
    write(chunk, chunk.quads - 1, 2, last, batch.end->v);
    return true;
}

void MarkBatches::append(Batch& batch, const MarkStrip::Quad& quad) {
    Chunk& chunk = open(batch);
    write(chunk, chunk.quads, 0, quad, 1.0f);
    ++chunk.quads;
    batch.end = OpenEnd{quad, 1.0f};
}

void MarkBatches::send(Batch& batch, MarkStrip& strip, bool weld) {
    // A quad laid anew may be welded into others: the strip is drawn afresh.
    if (strip.changedFrom() < batch.sent) batch = Batch{&strip, strip.serial(), 0, {}, std::nullopt};
    for (size_t q = batch.sent; q < strip.size(); ++q)
        if (!weld || !stretch(batch, strip.quad(q))) append(batch, strip.quad(q));
    // Without welding no end is left open, so if the texture later repeats, the next quad starts a
    // new one.
    if (!weld) batch.end.reset();
    batch.sent = strip.size();
    strip.changesTaken();
}

void MarkBatches::update(const std::vector<MarkStrip*>& strips, const std::function<bool(const MarkStrip&)>& repeats) {
    std::unordered_set<const MarkStrip*> present;
    order_.clear();
    for (MarkStrip* s : strips) {
        present.insert(s);
        // References to unordered_map elements survive rehashing, so the addresses put in order_
        // stay good while later strips are inserted.
        Batch& b = batches_[s];
        // A strip made where a gone one stood starts afresh.
        if (b.strip != s || b.serial != s->serial()) b = Batch{s, s->serial(), 0, {}, std::nullopt};
        send(b, *s, repeats(*s));
        order_.push_back(&b);
    }
    // The key of a gone strip is compared only as an address and never followed.
    std::erase_if(batches_, [&present](const auto& entry) { return !present.contains(entry.first); });
}

void MarkBatches::draw(const Chunk& chunk) {
    if (chunk.quads == 0) return;
    glBindVertexArray(chunk.vao.get());
    // World space, untinted: the attributes the scene shaders read that marks do not carry.
    const glm::mat4 identity(1.0f);
    // These slots have no array enabled in a chunk's vertex array, so every vertex reads the
    // constant set here. A mat4 attribute fills four slots, one per column.
    for (GLuint i = 0; i < 4; ++i) glVertexAttrib4fv(kModelSlot + i, &identity[static_cast<int>(i)][0]);
    glVertexAttrib4f(kColourSlot, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk.quads * 6), GL_UNSIGNED_SHORT, nullptr);
}

size_t MarkBatches::quads() const {
    size_t n = 0;
    for (const auto& [strip, batch] : batches_) n += batch.sent;
    return n;
}

size_t MarkBatches::drawnQuads() const {
    size_t n = 0;
    for (const auto& [strip, batch] : batches_)
        for (const auto& c : batch.chunks) n += c->quads;
    return n;
}

}  // namespace furrow
