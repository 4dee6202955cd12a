#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlHandle.h"
#include "engine/render/MarkStrip.h"

namespace furrow {

// The GPU side of the mark strips: each strip's quads in chunks with room for kQuads, sent as
// they are laid, 20 bytes a corner (its place and texture coordinate); the two triangles of a
// quad are the same in every chunk, so all share one index buffer. Chunks are culled by their
// bounds; marks lie flat and cast no shadow.
//
// Where the strip's texture repeats, a quad that carries on straight from the one before (its
// first edge on the last one's far edge, its far edge on the last one's sides) stretches that one
// instead of taking room of its own, its texture running on (v keeps counting, so a repeating
// texture looks the same), until the strip turns or the stretched quad reaches kLongestQuad. The
// strip keeps every quad as laid; only the drawing is welded.
class MarkBatches {
public:
    static constexpr size_t kQuads = 4096;
    static constexpr float kLongestQuad = 4.0f;
    // How far a new edge may lie from the stretched quad's sides, and from the last far edge.
    static constexpr float kTolerance = 0.01f;
    static constexpr float kSameSpot = 1e-4f;

    struct Chunk {
        GlVertexArray vao;
        GlBuffer vertices;
        size_t quads = 0;
        glm::vec3 low{1e30f}, high{-1e30f};
    };
    // The quad last drawn, which the next may stretch.
    struct OpenEnd {
        MarkStrip::Quad corners;
        float v = 1.0f;
    };
    struct Batch {
        const MarkStrip* strip = nullptr;
        std::uint64_t serial = 0;
        size_t sent = 0;
        std::vector<std::unique_ptr<Chunk>> chunks;
        std::optional<OpenEnd> end;
    };

    MarkBatches();
    // Sends what the strips laid since the last call; forgets the strips that are gone.
    // `repeats`: whether a strip's texture repeats, so that its quads may weld.
    void update(const std::vector<MarkStrip*>& strips, const std::function<bool(const MarkStrip&)>& repeats);
    const std::vector<Batch*>& batches() const { return order_; }
    // Draws a chunk in world space with the program and material already bound.
    static void draw(const Chunk& chunk);
    // Quads laid, and quads drawn after welding.
    size_t quads() const;
    size_t drawnQuads() const;

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
    };
    void send(Batch& batch, MarkStrip& strip, bool weld);
    bool stretch(Batch& batch, const MarkStrip::Quad& quad);
    void append(Batch& batch, const MarkStrip::Quad& quad);
    void write(Chunk& chunk, size_t quad, size_t firstCorner, const MarkStrip::Quad& corners, float v);
    Chunk& open(Batch& batch);

    GlBuffer indices_;
    std::unordered_map<const MarkStrip*, Batch> batches_;
    std::vector<Batch*> order_;
};

}  // namespace furrow
