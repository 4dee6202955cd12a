/*
 * Sorts a frame's instances into groups by mesh, material and mirroring, then packs their model
 * matrices end to end into one buffer. A frame runs begin, then add for each object, then upload;
 * a group's byte offsets fit its lists only after upload. Groups outlive the frame, so the places
 * held in index_ stay right and an idle group merely has empty lists.
 */
#include "engine/render/InstanceGroups.h"

#include <algorithm>

namespace furrow {

void InstanceGroups::begin() {
    for (Group& g : groups_) {
        g.visible.clear();
        g.distances.clear();
        g.stillShadow.clear();
        g.movingShadow.clear();
        g.extent = 0.0f;
    }
    instances_ = 0;
}

void InstanceGroups::add(const GpuGeometry& mesh, int materialId, const glm::mat4& model, float radius, float distance,
                         bool visible, Shadow shadow, Faces faces) {
    if (!visible && shadow == Shadow::None) return;
    // A negative determinant means an odd number of mirrored axes: scale (-1, 1, 1) gives -1,
    // while (-1, -1, 1) gives 1, a plain half turn.
    const Key key{&mesh, materialId, glm::determinant(glm::mat3(model)) < 0.0f};
    auto [it, fresh] = index_.try_emplace(key, groups_.size());
    if (fresh) {
        Group g;
        g.mesh = key.mesh;
        g.materialId = key.materialId;
        g.mirrored = key.mirrored;
        // Taken from the first instance under this key; later adds do not alter it.
        g.faces = faces;
        groups_.push_back(std::move(g));
    }
    Group& g = groups_[it->second];
    if (visible) {
        g.visible.push_back(model);
        g.distances.push_back(distance);
        g.extent = std::max(g.extent, radius);
    }
    if (shadow == Shadow::Still) g.stillShadow.push_back(model);
    if (shadow == Shadow::Moving) g.movingShadow.push_back(model);
    ++instances_;
}

void InstanceGroups::upload() {
    packed_.clear();
    for (Group& g : groups_) {
        g.visibleOffset = packed_.size() * sizeof(glm::mat4);
        order_.resize(g.visible.size());
        for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
        // Places are sorted rather than matrices, since distances is a separate list that must
        // stay in step with visible.
        std::sort(order_.begin(), order_.end(), [&g](size_t a, size_t b) { return g.distances[a] < g.distances[b]; });
        for (size_t i : order_) packed_.push_back(g.visible[i]);
        g.stillShadowOffset = packed_.size() * sizeof(glm::mat4);
        packed_.insert(packed_.end(), g.stillShadow.begin(), g.stillShadow.end());
        g.movingShadowOffset = packed_.size() * sizeof(glm::mat4);
        packed_.insert(packed_.end(), g.movingShadow.begin(), g.movingShadow.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed_.size() * sizeof(glm::mat4)), packed_.data(),
                 GL_STREAM_DRAW);
}

}  // namespace furrow
