#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "game/driving/KeySteering.h"
#include "game/tasks/TaskFlow.h"

namespace furrow {

class Collider;
class DriveEvents;
class GameObject;
class TouchRace;
struct DriverInputs;
class Transform;
class WheelCollider;

// A drivable vehicle's drive controller and task state. Every frame it turns the driver's
// inputs (gathered from the wheel, the pedals, tilt, the keyboard and a controller by
// DriverInputs, late in the frame) into steer angles and torques on four wheel colliders, turns
// the visible wheels, and saves the driven wheel's turn of the frame as "Rotatespeed" for the
// implements' rolling parts. What the level must hear (the field, a loading point, completion)
// goes to the HUD as DriveEvents.
//
// `wheels`, by index: 0, 1 steered wheel colliders; 2, 3 driven wheel colliders; 4 to 7 the
// visible wheel meshes; 8, 9 the steering pivots of the steered meshes.
//
// The vehicle's trigger contacts and a downward probe drive the level's route and work, through
// its TaskFlow (game/tasks), on the task fields below.
class DriveScript : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::vector<Transform*> wheels;
    float enginePower = 3000.0f;
    float engineStart = 1.0f;
    float power = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    float maxSteer = 25.0f;
    float busSpeed = 0.0f;
    bool raceOn = false;
    float accelerator = 0.0f;
    float divider = 10.0f;
    glm::vec3 centerOfMass{0.0f};
    GameObject* percentagebar = nullptr;
    // The HUD on "HudCamera", the listener of this vehicle's events.
    DriveEvents* hudScript = nullptr;
    AudioClip ignition;
    AudioClip idle;
    TouchRace* touchRaceScript = nullptr;
    std::string Machine;
    int machineActive = 0;
    int controlBtnPressed = 0;
    float count = 0.0f;
    GameObject* hand = nullptr;

    // The vehicle's own children come first: the last of them hides when it enters the field
    // ready to work, and a hitched implement becomes the next (its work effect is that child's
    // child 0). Hitching checks it (MakeAJoint).
    static constexpr int kFieldHiddenChild = 12;
    static constexpr int kImplementChild = kFieldHiddenChild + 1;

    // Brake torque on all four wheels of a newton metre for each kilogram of the body, enough to
    // stop from top speed within a second; the motor stops.
    void applyBreak();
    void releaseBreak();
    // The wheel collider on the object of entry n of `wheels`; null when there is none.
    WheelCollider* GetCollider(int n) const;
    // The object of entry n of `wheels`; null when there is none.
    GameObject* getWheel(int n) const;
    // Start and stop the hitched implement's work: marks from the cultivator or the seed drill,
    // the tanker's or sprayer's effect, and on some levels the vehicle's child 0.
    void PerformAction();
    void LeaveAction();

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void playClip(const AudioClip& clip);
    void drive(const DriverInputs& in);
    void steerWheels();
    void applyTorques();
    // The most a vehicle steered as it is now is driven at, in metres a second.
    float turningPace() const;
    void spinWheels();
    void switchWork(bool on);

    // The downward probe of the last frame, for the loading-point reaction.
    std::optional<RaycastHit> hit;
    Ray myRay;
    GameObject* hudCameraObj = nullptr;
    // The platform's identifier, read when the scene starts; scripts read it as "Platform".
    int platformId = 0;
    GameObject* gameplay = nullptr;
    TaskFlow tasks_{*this};
    KeySteering keySteering_;
};

}  // namespace furrow
