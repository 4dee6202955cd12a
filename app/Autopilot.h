#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "app/AutopilotDriver.h"
#include "app/AutopilotHands.h"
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
// How it judges, and how it drives held to a person's limits: AutopilotDriver.
class Autopilot {
public:
    // The vehicles settle on their wheels before the autopilot moves them.
    static constexpr double kSettleSeconds = 1.0;
    // How long it looks at a full-screen ad before closing it.
    static constexpr double kAdSeconds = 1.0;

    Autopilot(Engine& engine, Input& input, const AutopilotHandicaps& handicaps = {});

    // Switching off lets go of the controls.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Sets the controls for the coming frame; outside a level it only closes ads.
    void drive();

private:
    void hold(const AutopilotDriver::Controls& controls);
    // Whether the keyboard's axes drive here; on a phone the pedals and the wheel do.
    bool keyboardDrives() const;
    // True while a full-screen ad is on the screen (which it closes or skips in time).
    bool dealWithAd();
    // Looks the level up again when another scene has loaded.
    void noteScene();
    // The plant to head for while working: the nearest ahead, weighing lateral distance more;
    // with none ahead, the nearest of all (held to a person's limits, of another lane first),
    // which turns the vehicle round.
    const GameObject* nextPlant(const Transform& body);
    // The route pointer that rides on the vehicle, found once a scene (once it is there).
    const FollowTarget* pointerOf(const GameObject& vehicle);
    // What it sees of its vehicle and task this frame.
    AutopilotView look(const HudCameraScript& hud);
    // The lane a working view's aim lies on, through the plant it heads for.
    static void noteLane(AutopilotView& view, const glm::vec3& plant);

    Engine& engine_;
    AutopilotHands hands_;
    AutopilotDriver driver_;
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
