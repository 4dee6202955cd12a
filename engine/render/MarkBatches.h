#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlHandle.h"

namespace furrow {

class MarkStrip;

// The GPU side of the mark strips: each strip's quads in chunks with room for kQuads, sent as
// they are laid (a quad is sent once), 16 bytes a corner: its place and its texture
// coordinate. The two triangles of a quad are the same in every chunk, so all share one index
// buffer. Chunks are culled by their bounds; marks lie flat and cast no shadow.
class MarkBatches {
public:
    static constexpr size_t kQuads = 4096;

    struct Chunk {
        GlVertexArray vao;
        GlBuffer vertices;
        size_t quads = 0;
        glm::vec3 low{1e30f}, high{-1e30f};
    };
    struct Batch {
        const MarkStrip* strip = nullptr;
        std::uint64_t serial = 0;
        size_t sent = 0;
        std::vector<std::unique_ptr<Chunk>> chunks;
    };

    MarkBatches();
    // Sends what the strips laid since the last call; forgets the strips that are gone.
    void update(const std::vector<MarkStrip*>& strips);
    const std::vector<Batch*>& batches() const { return order_; }
    // Draws a chunk in world space with the program and material already bound.
    static void draw(const Chunk& chunk);
    size_t quads() const;

private:
    struct Vertex {
        glm::vec3 position;
        std::uint8_t uv[2];
        std::uint8_t unused[2];
    };
    void send(Batch& batch, MarkStrip& strip);
    Chunk& chunk(Batch& batch, size_t index);

    GlBuffer indices_;
    std::unordered_map<const MarkStrip*, Batch> batches_;
    std::vector<Batch*> order_;
    std::vector<Vertex> staging_;
};

}  // namespace furrow
