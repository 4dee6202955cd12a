/*
 * Fills two arrays in step, so that one index gives least() both a plant's ground position and its
 * object.
 */
#include "game/tasks/PlantField.h"

#include "engine/core/SceneObjects.h"

namespace furrow {

void PlantField::find(const SceneObjects& objects) {
    ground_.clear();
    plants_.clear();
    for (const GameObject* plant : objects.findAllWithTag(kTag)) {
        const glm::vec3 p = plant->transform().position();
        ground_.emplace_back(p.x, p.z);
        plants_.push_back(plant);
    }
}

}  // namespace furrow
