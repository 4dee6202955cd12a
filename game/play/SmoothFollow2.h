#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class Transform;

// The outside camera: follows the driven vehicle from behind and above, easing its height and
// heading towards the target's. Where scenery (a tree, the hedge, a building) stands between the
// vehicle and that place, the camera comes in along the line to the vehicle to stand in front of
// it, and goes back out as the way clears.
class SmoothFollow2 : public Component {
public:
    static void describe(ComponentRegistry& registry);

    Transform* target = nullptr;
    std::vector<GameObject*> CameraTargets;
    GameObject* harvesterTarget = nullptr;
    float distance = 6.0f;
    float height = 1.5f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    // Whether the camera keeps its heading while the target turns and takes the target's once it
    // has held a heading for a moment: from high above, the field then stands still under a turn
    // instead of swinging round with the vehicle. Set by the view from above.
    bool holdThroughTurns = false;

    void checkVehicles();
    void start() override;
    void lateUpdate() override;

private:
    // The heading to follow with `holdThroughTurns`: the target's own once it has driven on
    // within kSteadyDegrees of one heading for kSettleSeconds, else the one it held last. A
    // vehicle standing still (stopped in a turn, or paused) is not running straight.
    float steadyHeading(float targetYaw, float t);
    // Where the camera stands to see the target from `wanted`: there, or short of the first
    // scenery in between.
    glm::vec3 clearOfScenery(const glm::vec3& wanted) const;

    // The eased height the camera follows at, whether or not scenery brings it in and down, and
    // where the camera was put last (moved elsewhere since, it eases from where it stands).
    float followedHeight_ = 0.0f;
    std::optional<glm::vec3> placed_;
    std::optional<float> heldYaw_;
    glm::vec3 lastTarget_{0.0f};
    float anchorYaw_ = 0.0f;
    float steadyFor_ = 0.0f;
};

}  // namespace furrow
