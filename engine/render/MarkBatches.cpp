#include "engine/render/MarkBatches.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

#include "engine/render/MarkStrip.h"

namespace furrow {

namespace {

constexpr GLuint kModelSlot = 4;
constexpr GLuint kColourSlot = 2;

}  // namespace

MarkBatches::MarkBatches() : indices_(genBuffer()) {
    std::vector<std::uint16_t> indices;
    indices.reserve(kQuads * 6);
    for (size_t q = 0; q < kQuads; ++q)
        for (std::uint32_t i : MarkStrip::kTriangles) indices.push_back(static_cast<std::uint16_t>(q * 4 + i));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

MarkBatches::Chunk& MarkBatches::chunk(Batch& batch, size_t index) {
    while (batch.chunks.size() <= index) {
        auto c = std::make_unique<Chunk>();
        c->vao = GlVertexArray(genVertexArray());
        c->vertices = GlBuffer(genBuffer());
        glBindVertexArray(c->vao.get());
        glBindBuffer(GL_ARRAY_BUFFER, c->vertices.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kQuads * 4 * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
        glBindVertexArray(0);
        batch.chunks.push_back(std::move(c));
    }
    return *batch.chunks[index];
}

void MarkBatches::send(Batch& batch, MarkStrip& strip) {
    const size_t from = std::min(batch.sent, strip.changedFrom()), to = strip.size();
    for (size_t first = from; first < to;) {
        const size_t index = first / kQuads, last = std::min(to, (index + 1) * kQuads);
        Chunk& c = chunk(batch, index);
        staging_.clear();
        for (size_t q = first; q < last; ++q) {
            const MarkStrip::Quad& quad = strip.quad(q);
            for (size_t k = 0; k < 4; ++k) {
                const glm::vec2 uv = MarkStrip::kUV[k];
                staging_.push_back({quad[k], {static_cast<std::uint8_t>(uv.x * 255.0f), static_cast<std::uint8_t>(uv.y * 255.0f)}, {0, 0}});
                c.low = glm::min(c.low, quad[k]);
                c.high = glm::max(c.high, quad[k]);
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, c.vertices.get());
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>((first - index * kQuads) * 4 * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(staging_.size() * sizeof(Vertex)), staging_.data());
        c.quads = std::max(c.quads, last - index * kQuads);
        first = last;
    }
    batch.sent = to;
    strip.changesTaken();
}

void MarkBatches::update(const std::vector<MarkStrip*>& strips) {
    std::unordered_set<const MarkStrip*> present;
    order_.clear();
    for (MarkStrip* s : strips) {
        present.insert(s);
        Batch& b = batches_[s];
        // A strip made where a gone one stood starts afresh.
        if (b.strip != s || b.serial != s->serial()) b = Batch{s, s->serial(), 0, {}};
        send(b, *s);
        order_.push_back(&b);
    }
    std::erase_if(batches_, [&present](const auto& entry) { return !present.contains(entry.first); });
}

void MarkBatches::draw(const Chunk& chunk) {
    if (chunk.quads == 0) return;
    glBindVertexArray(chunk.vao.get());
    // World space, untinted: the attributes the scene shaders read that marks do not carry.
    const glm::mat4 identity(1.0f);
    for (GLuint i = 0; i < 4; ++i) glVertexAttrib4fv(kModelSlot + i, &identity[static_cast<int>(i)][0]);
    glVertexAttrib4f(kColourSlot, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunk.quads * 6), GL_UNSIGNED_SHORT, nullptr);
}

size_t MarkBatches::quads() const {
    size_t n = 0;
    for (const auto& [strip, batch] : batches_) n += batch.sent;
    return n;
}

}  // namespace furrow
