#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

class Camera;
class Environment;
class MarkStrip;
class Mesh;
class MeshFilter;
class MeshRenderer;

// What the renderer draws: the enabled mesh renderers, cameras and environments, kept up to
// date by their own enable and disable hooks, so a frame never walks the scene tree. Mesh
// renderers sit in one of two lists: `live` ones are looked at every frame; `merged` ones have
// been baked into a static batch and are only re-checked a few at a time.
class RenderRegistry {
public:
    struct Entry {
        MeshRenderer* renderer = nullptr;
        MeshFilter* filter = nullptr;
        // The state last seen, to tell a steady object from a changing one.
        const Mesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
        std::uint64_t transformVersion = 0;
        bool castShadows = true;
        int materialId = -1;  // in the renderer's material table
        int steadyFrames = 0;
        int batch = -1;
        // Its pose (axes with their scale, and position) when the shadow map was last drawn; none
        // until it was first drawn into it.
        std::optional<glm::mat4> shadowPose;
        // It moved since: it is drawn over the still casters' map, which leaves it out, until it
        // has stood still for a while when that map is drawn again.
        bool movingShadow = false;
        std::uint64_t movedFrame = 0;
    };
    enum class List : std::uint8_t { None, Live, Merged };
    struct Slot {
        List list = List::None;
        std::uint32_t index = 0;
    };

    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    std::vector<Entry>& live() { return live_; }
    std::vector<Entry>& merged() { return merged_; }
    // Moves live()[index] into merged(), baked into `batch`; the last live entry takes its place.
    void merge(size_t index, int batch);
    // Moves merged()[index] back to live(); its batch must be rebuilt.
    void unmerge(size_t index);
    // Batches that lost a member since the last call.
    std::vector<int> takeDirtyBatches();
    // Counts every change of which renderers there are and which list holds them.
    std::uint64_t changes() const { return changes_; }

    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    // The enabled camera tagged "MainCamera", else the first enabled one, else none.
    Camera* activeCamera() const;
    void addStrip(MarkStrip& strip);
    void removeStrip(MarkStrip& strip);
    const std::vector<MarkStrip*>& strips() const { return strips_; }
    void addEnvironment(Environment& environment);
    void removeEnvironment(Environment& environment);
    Environment* environment() const { return environments_.empty() ? nullptr : environments_.front(); }

private:
    std::vector<Entry>& listOf(List list) { return list == List::Live ? live_ : merged_; }
    void take(List list, size_t index);
    void put(List list, Entry entry);

    std::vector<Entry> live_;
    std::vector<Entry> merged_;
    std::vector<int> dirtyBatches_;
    std::uint64_t changes_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Environment*> environments_;
    std::vector<MarkStrip*> strips_;
};

}  // namespace furrow
