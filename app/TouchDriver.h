#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace furrow {

class DriveScript;
class Input;
class SteeringController;
class World;

// The autopilot's hands on a phone, where the keyboard does not drive: a pedal held down by a
// tap's pointer down, and one finger on the on-screen wheel that turns it to the steer wanted,
// circling the wheel's centre by the turn still to make, a thumb's sweep a frame at most.
class TouchDriver {
public:
    // The finger the wheel is turned with; clear of the real fingers, which count from 0.
    static constexpr int kFinger = 90;

    explicit TouchDriver(Input& input) : input_(input) {}

    // Holds the pedal for `throttle` (ahead above 0, reverse below, neither at 0) and turns the
    // wheel towards `steer` (-1 full left to +1 full right) for the coming frame.
    void hold(const World& world, const DriveScript& vehicle, float throttle, float steer);
    // Lets go of pedal and wheel.
    void release(const World& world);

private:
    enum class Pedal { None, Race, Brake };
    static const char* operation(Pedal pedal, bool down);
    void press(const World& world, Pedal pedal);
    void turn(const SteeringController& wheel, float wanted);
    glm::vec2 fingerAt(const SteeringController& wheel, float degrees) const;

    Input& input_;
    Pedal pedal_ = Pedal::None;
    // The finger's angle about the wheel's centre, in pointer space (0 right, 90 up); none while
    // it is off the wheel.
    std::optional<float> finger_;
};

}  // namespace furrow
