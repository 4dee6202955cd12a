/*
 * Keeps mesh renderers in two dense vectors, with each renderer holding the slot (list and index)
 * of its own entry, so that removal needs no search. put and take move entries and keep the slots
 * in step; add, remove, merge and unmerge are built on them. Cameras, strips and environments are
 * plain pointer lists in the order they were added, without duplicates.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace furrow {

void RenderRegistry::add(MeshRenderer& renderer) {
    if (renderer.slot_.list != List::None) return;
    Entry e;
    e.renderer = &renderer;
    put(List::Live, e);
}

void RenderRegistry::remove(MeshRenderer& renderer) {
    const Slot slot = renderer.slot_;
    if (slot.list == List::None) return;
    // The batch number is read before take overwrites or pops the entry.
    if (slot.list == List::Merged) dirtyBatches_.push_back(merged_[slot.index].batch);
    take(slot.list, slot.index);
    renderer.slot_ = {};
}

void RenderRegistry::put(List list, Entry entry) {
    ++changes_;
    auto& v = listOf(list);
    entry.renderer->slot_ = {list, static_cast<std::uint32_t>(v.size())};
    v.push_back(std::move(entry));
}

// Fills the gap with the last entry, so order is not kept: taking index 1 of 4 moves entry 3 to
// index 1 and corrects its slot. The caller must give the taken renderer a new slot.
void RenderRegistry::take(List list, size_t index) {
    ++changes_;
    auto& v = listOf(list);
    if (index + 1 != v.size()) {
        v[index] = std::move(v.back());
        v[index].renderer->slot_.index = static_cast<std::uint32_t>(index);
    }
    v.pop_back();
}

void RenderRegistry::merge(size_t index, int batch) {
    // A copy, because take destroys the entry at this index.
    Entry e = live_[index];
    take(List::Live, index);
    e.batch = batch;
    put(List::Merged, std::move(e));
}

void RenderRegistry::unmerge(size_t index) {
    Entry e = merged_[index];
    dirtyBatches_.push_back(e.batch);
    take(List::Merged, index);
    e.batch = -1;
    e.steadyFrames = 0;
    put(List::Live, std::move(e));
}

std::vector<int> RenderRegistry::takeDirtyBatches() {
    std::vector<int> out;
    out.swap(dirtyBatches_);
    // Sorted because std::unique drops only neighbouring repeats: {3, 1, 3} becomes {1, 3}.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void RenderRegistry::addCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderRegistry::removeCamera(Camera& camera) { std::erase(cameras_, &camera); }

Camera* RenderRegistry::activeCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderRegistry::addStrip(MarkStrip& strip) {
    if (std::find(strips_.begin(), strips_.end(), &strip) == strips_.end()) strips_.push_back(&strip);
}

void RenderRegistry::removeStrip(MarkStrip& strip) { std::erase(strips_, &strip); }

void RenderRegistry::addEnvironment(Environment& environment) {
    if (std::find(environments_.begin(), environments_.end(), &environment) == environments_.end())
        environments_.push_back(&environment);
}

void RenderRegistry::removeEnvironment(Environment& environment) { std::erase(environments_, &environment); }

}  // namespace furrow
