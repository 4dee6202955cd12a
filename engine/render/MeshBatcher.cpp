/*
 * Turns run-time meshes into world-space geometry and sorts it by material and shadow casting into
 * lasting chunks or per-frame streams. Each frame runs refresh, then offer for the live entries,
 * then upload, which lists what to draw. Chunk numbers are places in chunks_, which only grows, so
 * the numbers held by merged entries stay valid.
 */
#include "engine/render/MeshBatcher.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace furrow {

void MeshBatcher::Part::add(const Part& part) {
    geometry.append(part.geometry);
    low = glm::min(low, part.low);
    high = glm::max(high, part.high);
}

void MeshBatcher::Part::clear() {
    geometry.vertices.clear();
    geometry.indices.clear();
    // Inside-out bounds: the first min and max against a real point replace them whole, and an
    // empty part adds nothing to another's bounds.
    low = glm::vec3(1e30f);
    high = glm::vec3(-1e30f);
}

// Only the current mesh has its version read; the remembered pointer is compared but never
// followed, since that mesh may be gone.
bool MeshBatcher::changed(const RenderRegistry::Entry& e, const Material* material) {
    const Mesh* mesh = e.filter ? e.filter->current() : nullptr;
    const Transform& t = e.renderer->transform();
    return mesh != e.mesh || (mesh && mesh->version() != e.meshVersion) || t.worldVersion() != e.transformVersion ||
           (material && e.renderer->material != *material) || e.renderer->castShadows != e.castShadows;
}

// Has to record what changed() compares, material aside; a value left out would differ at each
// offer and the object would never become steady.
void MeshBatcher::snapshot(RenderRegistry::Entry& e) {
    e.mesh = e.filter ? e.filter->current() : nullptr;
    e.meshVersion = e.mesh ? e.mesh->version() : 0;
    e.transformVersion = e.renderer->transform().worldVersion();
    e.castShadows = e.renderer->castShadows;
}

MeshBatcher::Part MeshBatcher::inWorld(const Mesh& mesh, const glm::mat4& model) {
    Part p;
    p.geometry.appendWorld(mesh, model, p.low, p.high);
    return p;
}

int MeshBatcher::chunkFor(const Key& key, const SceneGeometry& part) {
    // Each key has one chunk open for adding. When a part does not fit, a new chunk takes over as
    // the open one, and the full one stays in chunks_ and is still drawn.
    auto it = open_.find(key);
    if (it != open_.end() && chunks_[static_cast<size_t>(it->second)]->fits(part)) return it->second;
    // A mesh larger than the usual chunk gets one sized to itself, so no mesh is too big to bake.
    chunks_.push_back(std::make_unique<StaticChunk>(key.first, key.second,
                                                    std::max(StaticChunk::kVertices, part.vertices.size()),
                                                    std::max(StaticChunk::kIndices, part.indices.size())));
    welds_.push_back(false);
    const int index = static_cast<int>(chunks_.size()) - 1;
    open_[key] = index;
    return index;
}

void MeshBatcher::rebuild(RenderRegistry& registry, int index) {
    StaticChunk& chunk = *chunks_[static_cast<size_t>(index)];
    chunk.clear();
    // The current mesh, not the one remembered: a replaced mesh may be gone. A difference is
    // caught by the re-checks, which unmerge the object.
    for (const RenderRegistry::Entry& e : registry.merged()) {
        const Mesh* mesh = e.batch == index && e.filter ? e.filter->current() : nullptr;
        if (mesh)
            chunk.add(inWorld(*mesh, e.renderer->transform().localToWorld()).geometry,
                      welds_[static_cast<size_t>(index)]);
    }
}

void MeshBatcher::refresh(RenderRegistry& registry, const MaterialTable& materials) {
    auto& merged = registry.merged();
    // With 10000 baked objects and 2048 checks a frame, a change is noticed within about five
    // frames.
    const size_t checks = std::min(kChecksPerFrame, merged.size());
    for (size_t n = 0; n < checks && !merged.empty(); ++n) {
        if (cursor_ >= merged.size()) cursor_ = 0;
        // Reading the pose refreshes it, so a later move shows in its version.
        merged[cursor_].renderer->transform().localToWorld();
        if (changed(merged[cursor_], &materials.at(merged[cursor_].materialId))) {
            // The cursor stays after an unmerge, as another entry may now hold this index;
            // advancing would pass it over.
            registry.unmerge(cursor_);
        } else {
            ++cursor_;
        }
    }
    // Rebuilding comes after the checks, so chunks that lose a member in this pass are put right
    // before the frame is drawn.
    for (int chunk : registry.takeDirtyBatches()) rebuild(registry, chunk);
    for (auto& [key, stream] : streams_) stream.clear();
}

int MeshBatcher::offer(RenderRegistry& registry, size_t index, const glm::mat4& model, bool weld) {
    RenderRegistry::Entry& e = registry.live()[index];
    // The caller has just matched the material to the table.
    if (changed(e, nullptr)) {
        snapshot(e);
        e.steadyFrames = 0;
    } else {
        ++e.steadyFrames;
    }
    const Part world = inWorld(*e.mesh, model);
    // A caster at most 0.05 high gets the key of the non-casters and shares their chunks and
    // streams.
    const Key key{e.materialId, e.castShadows && world.high.y - world.low.y > kFlat};
    // The offer that sees a change sets the count to 0 and the next two make it 1 and 2, all
    // streamed; the third unchanged offer reaches 3 and is baked.
    if (e.steadyFrames < kSteadyFrames) {
        streams_[key].add(world);
        return -1;
    }
    const int chunk = chunkFor(key, world.geometry);
    // Remembered so that rebuild welds as the first baking did; one flag per chunk is enough
    // because a chunk holds a single material.
    welds_[static_cast<size_t>(chunk)] = weld;
    chunks_[static_cast<size_t>(chunk)]->add(world.geometry, weld);
    return chunk;
}

void MeshBatcher::upload() {
    ranges_.clear();
    for (const auto& c : chunks_) {
        c->upload();
        if (!c->empty()) ranges_.push_back({&c->gpu(), c->materialId(), c->castShadows(), c->low(), c->high()});
    }
    size_t used = 0;
    for (const auto& [key, stream] : streams_) {
        if (stream.geometry.indices.empty()) continue;
        // Stream buffers are handed out by order, not by key, and reused each frame, so there are
        // only as many as the most streams filled at once. Holding them by pointer keeps the
        // addresses in ranges_ good when the list grows.
        if (used == streamGpu_.size()) streamGpu_.push_back(std::make_unique<GpuGeometry>());
        GpuGeometry& gpu = *streamGpu_[used++];
        gpu.upload(stream.geometry);
        ranges_.push_back({&gpu, key.first, key.second, stream.low, stream.high});
    }
}

size_t MeshBatcher::bakedTriangles() const {
    size_t n = 0;
    for (const auto& c : chunks_) n += c->triangles();
    return n;
}

}  // namespace furrow
