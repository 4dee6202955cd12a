#include "game/driving/DriveScript.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneObjects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/Preferences.h"
#include "game/driving/DriveEvents.h"
#include "game/driving/DriverInputs.h"
#include "game/driving/SkidSound.h"
#include "game/driving/TouchRace.h"
#include "game/platform/GameServices.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void DriveScript::describe(ComponentRegistry& registry) {
    registry.add<DriveScript>("DriveScript")
        .field("wheels", &DriveScript::wheels)
        .field("enginePower", &DriveScript::enginePower)
        .field("engineStart", &DriveScript::engineStart)
        .field("power", &DriveScript::power)
        .field("brake", &DriveScript::brake)
        .field("steer", &DriveScript::steer)
        .field("maxSteer", &DriveScript::maxSteer)
        .field("busSpeed", &DriveScript::busSpeed)
        .field("raceOn", &DriveScript::raceOn)
        .field("accelerator", &DriveScript::accelerator)
        .field("divider", &DriveScript::divider)
        .field("centerOfMass", &DriveScript::centerOfMass)
        .field("percentagebar", &DriveScript::percentagebar)
        .field("ignition", &DriveScript::ignition)
        .field("idle", &DriveScript::idle)
        .field("Machine", &DriveScript::Machine)
        .field("machineActive", &DriveScript::machineActive)
        .field("controlBtnPressed", &DriveScript::controlBtnPressed)
        .field("count", &DriveScript::count)
        .field("hand", &DriveScript::hand)
        .runtime("hit", &DriveScript::hit)
        .runtime("myRay", &DriveScript::myRay)
        .runtime("hudCameraObj", &DriveScript::hudCameraObj)
        .runtime("hudScript", &DriveScript::hudScript)
        .runtime("Platform", &DriveScript::platformId)
        .runtime("gameplay", &DriveScript::gameplay)
        .runtime("touchRaceScript", &DriveScript::touchRaceScript)
        .operation("applyBreak", &DriveScript::applyBreak)
        .operation("releaseBreak", &DriveScript::releaseBreak)
        .operation("PerformAction", &DriveScript::PerformAction)
        .operation("LeaveAction", &DriveScript::LeaveAction);
}

namespace {

// The brake's torque on each wheel, in N m per kg of the body: about 0.7 g on a tractor's
// tyres, so it stops from top speed within a second.
constexpr float kBrakePerMass = 1.0f;
// With the throttle let go the engine holds the driven wheels back: a deceleration of about
// 0.35 g on its own, which with the air takes a vehicle under a sixth of its speed within 1.5 s.
// It grows as the throttle falls below a quarter, and fades below a walking pace, as an engine's
// does, so it holds back neither a vehicle setting off nor one driven at part throttle, nor does
// it hold a standing one.
constexpr float kEngineBrakingMetresPerSecond2 = 3.5f;
constexpr float kEngineBrakingBelowThrottle = 0.25f;
constexpr float kEngineBrakingFromMetresPerSecond = 0.1f;
constexpr float kEngineBrakingFullFromMetresPerSecond = 2.0f;
// Slower than this a vehicle is standing, and a pedal against its way drives it that way.
constexpr float kStandingMetresPerSecond = 0.3f;
// Steered past half lock, the engine holds a vehicle driving forwards to a turning pace, which
// falls to kTurningMetresPerSecond at full lock: at that pace every vehicle comes round a lane's
// end onto the next lane with the throttle held. A player cannot ease off and steer at once with
// one pointer on the screen, and holding W while steering is what a player at the keys does.
constexpr float kTurningFromLock = 0.5f;
constexpr float kTurningMetresPerSecond = 3.0f;
// Half lock leaves the fastest vehicle's top speed alone.
constexpr float kHalfLockMetresPerSecond = 8.5f;
// The time from the ignition clip to the idle clip, which play on the same audio source.
constexpr float kIgnitionSeconds = 1.0f;
// rpm times seconds times 6 is degrees: 360 degrees a revolution, 60 seconds a minute.
constexpr float kDegreesPerRpmSecond = 6.0f;
// The vehicle's child 0 is what some levels switch with the machine (the work lights), so the
// wheels that lay the cultivator's and seed drill's marks are its children 1 and 2.
constexpr int kMarkWheels[] = {1, 2};

// The groups of `wheels`, by index.
constexpr int kSteeredWheels[] = {0, 1};
constexpr int kDrivenWheels[] = {2, 3};
constexpr int kBrakedWheels[] = {0, 1, 2, 3};
constexpr int kWheelMeshes[] = {4, 5, 6, 7};
constexpr int kSteeringPivots[] = {8, 9};
// The driven wheel the visible wheels spin with, and the one whose turn the implements' rolling
// parts follow.
constexpr int kSpinningWheel = 2;
constexpr int kRollingWheel = 3;

}  // namespace

void DriveScript::applyBreak() {
    // A body of mass 1500 gives a brake of 75. Without a body the brake is 0, which applyTorques
    // takes as not braking, so the motor keeps its power.
    const RigidBody* body = gameObject().getComponent<RigidBody>();
    brake = body ? body->mass * kBrakePerMass : 0.0f;
}

// Takes effect in the next applyTorques, which then hands the driven wheels their power again.
void DriveScript::releaseBreak() { brake = 0.0f; }

WheelCollider* DriveScript::GetCollider(int n) const {
    GameObject* o = getWheel(n);
    return o ? o->getComponent<WheelCollider>() : nullptr;
}

GameObject* DriveScript::getWheel(int n) const {
    // The range is checked before the cast, as a negative n would become a huge index. An empty
    // entry also gives null, so callers need only test the result.
    if (n < 0 || n >= static_cast<int>(wheels.size()) || !wheels[static_cast<size_t>(n)]) return nullptr;
    return &wheels[static_cast<size_t>(n)]->gameObject();
}

void DriveScript::playClip(const AudioClip& clip) {
    if (auto* audio = gameObject().getComponent<AudioSource>()) {
        audio->clip = clip;
        audio->play();
    }
}

void DriveScript::start() {
    playClip(ignition);
    startSequence("Delay", kIgnitionSeconds, [this] { playClip(idle); });
    platformId = services(*this).platform.id();
    hudCameraObj = services(*this).objects.find("HudCamera");
    if (hudCameraObj) {
        touchRaceScript = hudCameraObj->getComponent<TouchRace>();
        hudScript = hudCameraObj->getComponent<DriveEvents>();
    }
    tasks_.start();
}

void DriveScript::update() {
    // Written every frame, so a changed centerOfMass field reaches the body on the next update.
    if (auto* body = gameObject().getComponent<RigidBody>()) body->centerOfMass = centerOfMass;
    tasks_.probe(hit);
    const float dt = services(*this).time.deltaTime;
    const WheelCollider* driven = GetCollider(kRollingWheel);
    // At 100 rpm and a frame of 0.02 seconds this saves 100 * 6 * 0.02 = 12 degrees. Without the
    // collider it saves 0, so no old turn lingers in the store.
    prefs(*this).setFloat(keys::Rotatespeed, (driven ? driven->rpm() : 0.0f) * kDegreesPerRpmSecond * dt);
    const WheelCollider* spinning = GetCollider(kSpinningWheel);
    // In rpm, not a road speed. It has to be set before spinWheels, which derives the meshes' turn
    // from it.
    busSpeed = spinning ? spinning->rpm() : 0.0f;
    spinWheels();
}

// Late, so that the wheel and the pedals have had their frame; the torques act from the next
// physics step either way.
void DriveScript::lateUpdate() {
    drive(DriverInputs::gather(*this, keySteering_, platformId == Platform::kDesktopHostId));
}

void DriveScript::drive(const DriverInputs& in) {
    if (in.steer) steer = *in.steer;
    // Before the power is worked out, since that reads accelerator and engineStart, which the
    // pedals set.
    if (in.pedals) in.pedals->feed(*this);
    // An axis at 0.5 with an enginePower of 3000 gives 1500. The axis path leaves out engineStart,
    // so an engineStart of 0 stops only the power that comes from the accelerator.
    power = in.throttle ? *in.throttle * enginePower : accelerator * enginePower * engineStart;
    // Three cases: true brakes, false lets go, and an empty value keeps the brake that applyBreak
    // or releaseBreak last set.
    if (in.brake && *in.brake) applyBreak();
    if (in.brake && !*in.brake) brake = 0.0f;
    steerWheels();
    applyTorques();
}

void DriveScript::steerWheels() {
    // Colliders and visible pivots take the same angle, so the wheels are seen to point where they
    // steer. The pivots' other two local angles are reset to 0.
    for (int i : kSteeredWheels)
        if (WheelCollider* w = GetCollider(i)) w->steerAngle = steer;
    for (int i : kSteeringPivots)
        if (GameObject* pivot = getWheel(i)) pivot->transform().setLocalEulerAngles({0.0f, steer, 0.0f});
}

// A pedal or key against the way the vehicle rolls brakes it until it stands, then drives it
// the other way; the brake overrides the motor on all four wheels.
void DriveScript::applyTorques() {
    const RigidBody* body = gameObject().getComponent<RigidBody>();
    const float rolling = body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
    const float share = enginePower != 0.0f ? std::clamp(power / enginePower, -1.0f, 1.0f) : 0.0f;
    const bool against = share * rolling < 0.0f && std::fabs(rolling) > kStandingMetresPerSecond;
    const float braking = brake > 0.0f ? brake : against && body ? body->mass * kBrakePerMass : 0.0f;
    for (int i : kBrakedWheels)
        if (WheelCollider* w = GetCollider(i)) w->brakeTorque = braking;
    if (braking > 0.0f) {
        for (int i : kDrivenWheels)
            if (WheelCollider* w = GetCollider(i)) w->motorTorque = 0.0f;
        return;
    }
    const bool governed = share > 0.0f && rolling > turningPace();
    // The engine's hold shares the body's mass among the driven wheels, so every vehicle slows alike.
    const float pace = std::clamp((std::fabs(rolling) - kEngineBrakingFromMetresPerSecond) /
                                      (kEngineBrakingFullFromMetresPerSecond - kEngineBrakingFromMetresPerSecond),
                                  0.0f, 1.0f);
    const float letGo = governed ? 1.0f : std::clamp(1.0f - std::fabs(share) / kEngineBrakingBelowThrottle, 0.0f, 1.0f);
    const float engineHold = body ? body->mass * kEngineBrakingMetresPerSecond2 * pace * letGo /
                                        static_cast<float>(std::size(kDrivenWheels))
                                  : 0.0f;
    for (int i : kDrivenWheels)
        if (WheelCollider* w = GetCollider(i)) {
            w->motorTorque = governed ? 0.0f : power;
            w->brakeTorque = engineHold * w->radius;
        }
}

float DriveScript::turningPace() const {
    const float lock = maxSteer != 0.0f ? std::fabs(steer) / maxSteer : 0.0f;
    if (lock <= kTurningFromLock) return std::numeric_limits<float>::infinity();
    const float towardsFull = std::min((lock - kTurningFromLock) / (1.0f - kTurningFromLock), 1.0f);
    return glm::mix(kHalfLockMetresPerSecond, kTurningMetresPerSecond, towardsFull);
}

// All four meshes follow one driven wheel, so the visible wheels spin alike.
void DriveScript::spinWheels() {
    // The turn of this frame alone, added to the mesh's rotation: 60 rpm over 0.02 seconds is 7.2
    // degrees.
    const float degrees = busSpeed * kDegreesPerRpmSecond * services(*this).time.deltaTime;
    for (int i : kWheelMeshes)
        if (GameObject* mesh = getWheel(i)) mesh->transform().rotate({degrees, 0.0f, 0.0f});
}

void DriveScript::PerformAction() { switchWork(true); }

void DriveScript::LeaveAction() { switchWork(false); }

// Sets rather than toggles, so repeated calls are harmless.
void DriveScript::switchWork(bool on) {
    if (Machine == "Cultivator" || Machine == "seeddril") {
        SkidSound* marks[std::size(kMarkWheels)] = {};
        for (size_t i = 0; i < std::size(kMarkWheels); ++i)
            if (GameObject* wheel = childOf(&gameObject(), kMarkWheels[i])) marks[i] = wheel->getComponent<SkidSound>();
        for (SkidSound* m : marks)
            if (m) m->skidding = on ? 1 : 0;
        for (SkidSound* m : marks)
            if (m) m->setSkid(on);
    }
    if (Machine == "water_tanker" || Machine == "Sprayer")
        setActive(childOf(childOf(&gameObject(), kImplementChild), 0), on);
    if (LevelRules::switchesChildZero(prefs(*this).getInt(keys::Level))) setActive(childOf(&gameObject(), 0), on);
}

void DriveScript::onTriggerEnter(Collider& other) { tasks_.enter(other.gameObject()); }

void DriveScript::onTriggerExit(Collider& other) { tasks_.leave(other.gameObject()); }

}  // namespace furrow
