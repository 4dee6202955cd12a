#pragma once
#include <deque>
#include <optional>

#include <glm/glm.hpp>

namespace furrow {

// What the autopilot sees of its vehicle and its task in one frame: all it decides on.
struct AutopilotView {
    enum class Task {
        Drive,    // ahead, for the route's target
        Reverse,  // backing onto a hitch
        Work,     // along the field's lanes, at working speed
    };
    double time = 0.0;
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 velocity{0.0f};
    // Degrees a second about the vertical, positive turning right.
    float yawRate = 0.0f;
    // The steer angle at the wheels, and its most, in degrees.
    float steer = 0.0f, maxSteer = 25.0f;
    Task task = Task::Drive;
    // Where it steers for, and how near the aim stops steering.
    glm::vec3 aim{0.0f};
    float near = 0.0f;
    // At work: the plant's lane, the way it works along it; none elsewhere.
    std::optional<glm::vec3> laneDirection;
    glm::vec3 lanePoint{0.0f};

    // Where it steers for from `position`: on a lane, as far ahead along it as the aim seen
    // was ahead of the vehicle seen.
    glm::vec3 aimFrom(const glm::vec3& position) const;
    // The machine button shows with the route at the field: it wants pressing.
    bool machineWanted = false;
    // The level holds the vehicle where it is (a loading point, the sale).
    bool held = false;
};

// The views of the frames seen, as long as the driver's reaction needs them.
class AutopilotSight {
public:
    explicit AutopilotSight(double reactionSeconds) : reaction_(reactionSeconds) {}

    void see(const AutopilotView& view);
    // Whether it has seen a view its reaction time before the last one.
    bool ready() const;
    // The view of `reactionSeconds` before the last one seen.
    const AutopilotView& seen() const { return views_.front(); }
    const AutopilotView& latest() const { return views_.back(); }
    void forget() { views_.clear(); }
    bool empty() const { return views_.empty(); }

private:
    double reaction_;
    std::deque<AutopilotView> views_;
};

}  // namespace furrow
