#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "app/TouchDriver.h"
#include "game/tasks/PlantField.h"

namespace furrow {

class Engine;
class FollowTarget;
class GameObject;
class HudCameraScript;
class Input;
class Transform;

// Plays the current level the way a player does, through the same controls: it holds the
// throttle and steers for the route pointer's target, reverses onto an implement whose hitch is
// the target, presses the HUD's machine button when it shows, sweeps the field's plants while
// the machine works, and drives into the loading and end points. Out of fuel, it gives up. A
// full-screen ad it looks at for a moment, then closes it, or skips it as soon as it may. On a
// phone, where the keyboard does not drive, it holds the pedals and turns the on-screen wheel.
class Autopilot {
public:
    // Past this many degrees off its aim the wheel is at full lock.
    static constexpr float kFullLockDegrees = 15.0f;
    // Closer than this, a target no longer steers: the vehicle runs on straight through it.
    static constexpr float kNearMetres = 8.0f;
    static constexpr float kReverseThrottle = 0.4f;
    // The vehicles settle on their wheels before the autopilot moves them.
    static constexpr double kSettleSeconds = 1.0;
    // How long it looks at a full-screen ad before closing it.
    static constexpr double kAdSeconds = 1.0;

    Autopilot(Engine& engine, Input& input);

    // Switching off lets go of the controls.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Sets the controls for the coming frame; outside a level it only closes ads.
    void drive();

    // The steering (-1 to 1) that turns `heading` towards `aim`, on the ground plane: full lock
    // for an aim behind. None for an aim nearer than `near`, which the vehicle is passing.
    static float steerTowards(const glm::vec3& from, const glm::vec3& heading, const glm::vec3& aim, float near = 0.0f);

    // Working, it keeps to this speed (metres a second), as a careful driver would.
    static constexpr float kWorkingSpeed = 5.0f;

private:
    void hold(float throttle, float steer);
    // Whether the keyboard's axes drive here; on a phone the pedals and the wheel do.
    bool keyboardDrives() const;
    // True while a full-screen ad is on the screen (which it closes or skips in time).
    bool dealWithAd();
    // Looks the level up again when another scene has loaded.
    void noteScene();
    // The plant to head for while working: the nearest ahead, weighing lateral distance more;
    // with none ahead, the nearest of all, which turns the vehicle round.
    const GameObject* nextPlant(const Transform& body);
    // The route pointer that rides on the vehicle, found once a scene (once it is there).
    const FollowTarget* pointerOf(const GameObject& vehicle);

    Engine& engine_;
    Input& input_;
    TouchDriver touch_;
    bool enabled_ = false;
    std::uint64_t sceneSeen_ = 0;
    double sceneStart_ = 0.0;
    // What the level scene holds, noted once per scene: its HUD and its plants.
    const HudCameraScript* hud_ = nullptr;
    const GameObject* pointerVehicle_ = nullptr;
    const FollowTarget* pointer_ = nullptr;
    PlantField plants_;
    std::optional<double> adSince_;
};

}  // namespace furrow
