#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlHandle.h"

namespace furrow {

class GpuGeometry;

// Objects that share a mesh and a material, collected each frame into one instanced draw for
// the camera (nearest first, so that nearer instances hide the pixels of those behind before
// they are shaded) and two for the shadow map: the casters that stand still and those that
// move. All model matrices of a frame go into one buffer.
class InstanceGroups {
public:
    // How a mesh's faces are shaded.
    struct Faces {
        bool twoSided = false;  // open, seen from either side
        bool flat = false;      // all in one plane, the mesh's own y = 0
    };
    // Into which of the shadow map's draws an instance goes.
    enum class Shadow : std::uint8_t { None, Still, Moving };
    struct Group {
        const GpuGeometry* mesh = nullptr;
        int materialId = 0;
        bool mirrored = false;  // a negative scale turns the faces inside out
        Faces faces;
        float extent = 0.0f;  // the largest bounding radius among the visible instances
        std::vector<glm::mat4> visible;
        std::vector<float> distances;  // of the visible ones from the eye
        std::vector<glm::mat4> stillShadow;
        std::vector<glm::mat4> movingShadow;
        size_t visibleOffset = 0;
        size_t stillShadowOffset = 0;
        size_t movingShadowOffset = 0;
    };

    InstanceGroups() : buffer_(genBuffer()) {}
    void begin();
    void add(const GpuGeometry& mesh, int materialId, const glm::mat4& model, float radius, float distance,
             bool visible, Shadow shadow, Faces faces);
    void upload();
    GLuint buffer() const { return buffer_.get(); }
    const std::vector<Group>& groups() const { return groups_; }
    size_t instanceCount() const { return instances_; }

private:
    struct Key {
        const GpuGeometry* mesh;
        int materialId;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>{}(k.mesh) ^ (static_cast<size_t>(k.materialId) << 1) ^
                   (k.mirrored ? 0x9e3779b9U : 0U);
        }
    };
    std::unordered_map<Key, size_t, KeyHash> index_;
    std::vector<Group> groups_;
    std::vector<glm::mat4> packed_;
    std::vector<size_t> order_;
    GlBuffer buffer_;
    size_t instances_ = 0;
};

}  // namespace furrow
