#pragma once
#include <cstddef>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace furrow {

class SceneObjects;

// A level's plants, found once as it starts, for the scans made every frame. Plants never move
// (they are hidden when harvested), so their ground positions are kept side by side: a scan reads
// that small array, and looks at a plant's object only when it would be the best so far.
class PlantField {
public:
    static constexpr const char* kTag = "plants";

    void find(const SceneObjects& objects);

    // The shown plant whose flat offset from `from` (y = 0) has the least cost, the first of
    // equals; a cost of infinity is never chosen. Null when there is none.
    template <class Cost>
    const GameObject* least(const glm::vec3& from, Cost cost) {
        const GameObject* best = nullptr;
        float bestCost = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < ground_.size(); ++i) {
            const float c = cost(glm::vec3(ground_[i].x - from.x, 0.0f, ground_[i].y - from.z));
            if (c < bestCost && plants_[i]->activeInHierarchy()) {
                best = plants_[i];
                bestCost = c;
            }
        }
        return best;
    }

private:
    std::vector<glm::vec2> ground_;  // x and z
    std::vector<const GameObject*> plants_;
};

}  // namespace furrow
