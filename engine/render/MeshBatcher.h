#pragma once
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GpuGeometry.h"
#include "engine/render/MaterialTable.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/StaticChunk.h"

namespace furrow {

// Draws meshes built at run time (skid-mark quads and the like) in world space, batched by
// material. One that has stayed the same for a few frames (mesh, pose, material) is baked into
// a static chunk of its material and leaves the per-frame work; a slice of the baked ones is
// re-checked each frame, and one that changed or went away makes its chunk rebuild. Chunks are
// culled by their bounds, and a flat one (lying on the ground) casts no shadow. Meshes still
// changing go into streams refilled every frame.
class MeshBatcher {
public:
    static constexpr int kSteadyFrames = 3;
    static constexpr size_t kChecksPerFrame = 2048;
    // Geometry no taller than this lies flat and casts no visible shadow.
    static constexpr float kFlat = 0.05f;

    struct Range {
        const GpuGeometry* geometry;
        int materialId;
        bool castShadows;
        glm::vec3 low, high;
    };

    // Before the frame's offers: rebuilds chunks that lost members, re-checks a slice of the
    // baked objects and empties the streams.
    void refresh(RenderRegistry& registry, const MaterialTable& materials);
    // Takes the run-time mesh of live()[index]: streams it, or bakes it and returns the chunk,
    // which the caller then merges the entry into (after its walk over the live list, so that
    // meshes are baked in the order they came, and ribbons weld). `weld`: the material repeats
    // its texture, so ribbon quads may weld.
    int offer(RenderRegistry& registry, size_t index, const glm::mat4& model, bool weld);
    void upload();
    // What to draw this frame: the baked chunks, then the streams.
    const std::vector<Range>& ranges() const { return ranges_; }
    size_t chunkCount() const { return chunks_.size(); }
    size_t bakedTriangles() const;

private:
    struct Part {
        SceneGeometry geometry;
        glm::vec3 low{1e30f}, high{-1e30f};
        void add(const Part& part);
        // Empties it, keeping its room for the next frame.
        void clear();
    };
    using Key = std::pair<int, bool>;
    // Whether the object differs from what was last seen of it (its material from the table's).
    static bool changed(const RenderRegistry::Entry& e, const Material* material);
    static void snapshot(RenderRegistry::Entry& e);
    static Part inWorld(const Mesh& mesh, const glm::mat4& model);
    int chunkFor(const Key& key, const SceneGeometry& part);
    void rebuild(RenderRegistry& registry, int chunk);

    std::vector<std::unique_ptr<StaticChunk>> chunks_;
    std::vector<bool> welds_;
    std::map<Key, int> open_;
    std::map<Key, Part> streams_;
    std::vector<std::unique_ptr<GpuGeometry>> streamGpu_;
    std::vector<Range> ranges_;
    size_t cursor_ = 0;
};

}  // namespace furrow
