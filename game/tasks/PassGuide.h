#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/tasks/GroundLine.h"
#include "game/tasks/PlantField.h"

namespace furrow {

class FollowTarget;
class GameObject;
class HudCameraScript;
class MeshFilter;
class MeshRenderer;
class Transform;

// The guide to the next pass, as a farm guidance system shows it: while wheat still stands, a
// line on the ground down the lane to drive next (the lane of the plant the route pointer leads
// to) and, near the end of the lane being left, the arc of the turn onto the next one. It fades
// out while the vehicle drives along the lane it marks, and is hidden while the "Guide lines"
// setting is off. `lanes` holds the field's lanes, each child one strip along its forward axis,
// as wide as its x scale and as long as its z scale.
class PassGuide : public Component {
public:
    static void describe(ComponentRegistry& registry);

    GameObject* lanes = nullptr;
    // The paint's look; its alpha is the guide's full strength.
    Material paint;
    float width = 0.3f;

    // How far short of a lane's end the turn onto the next lane is shown, in metres.
    static constexpr float kNearEnd = 8.0f;
    // The straight run past a lane's end before the turn begins, so the implement clears the wheat.
    static constexpr float kRunOut = 2.0f;
    // The cosine of the widest angle to a lane at which the vehicle still drives along it.
    static constexpr float kAlong = 0.9f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kArcSteps = 16;
    static constexpr int kShades = 16;

    // What it shows now: the lane it marks (-1 for none), the lane its turn leaves (-1 for no
    // turn), and how strongly, from 0 (gone) to 1.
    int markedLane() const { return shown_.lane; }
    int turnFrom() const { return shown_.from; }
    float strength() const { return strength_; }
    // The line of the turn drawn now, from the lane left to the next; empty without one.
    const std::vector<glm::vec3>& turn() const { return turn_; }

    void start() override;
    void update() override;

private:
    struct Lane {
        // Down its middle, from its centre.
        GroundLine line;
        float halfLength;
        float halfWidth;
        bool holds(const glm::vec3& at) const;
        // The middle of its end on `side` (+1 the end its axis points to, -1 the other).
        glm::vec3 end(float side) const { return line.at(side * halfLength); }
    };
    // The pass to show: the lane, the lane its turn leaves (or -1) and the end it is entered at.
    struct Pass {
        int lane = -1;
        int from = -1;
        float side = 1.0f;
        bool operator==(const Pass&) const = default;
    };

    void findLanes();
    int laneAt(const glm::vec3& at) const;
    // The pass after `lane`: the nearest other lane that holds standing wheat; -1 for none.
    int laneAfter(int lane);
    // The pass to show to a vehicle at `vehicle`; `onIt` is set while the vehicle drives along it.
    Pass next(const Transform& vehicle, bool& onIt);
    void draw(const Pass& pass);
    void shade(float strength);
    const FollowTarget* pointerOf(const GameObject& vehicle);

    std::vector<Lane> lanes_;
    PlantField plants_;
    HudCameraScript* hud_ = nullptr;
    const GameObject* pointerVehicle_ = nullptr;
    const FollowTarget* pointer_ = nullptr;
    int lastLane_ = -1;
    Pass shown_;
    Pass drawn_;
    std::vector<glm::vec3> turn_;
    float strength_ = 0.0f;
    int shade_ = -1;
    MeshFilter* canvas_ = nullptr;
    MeshRenderer* renderer_ = nullptr;
};

}  // namespace furrow
