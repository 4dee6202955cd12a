#include "game/driving/DriveScript.h"

#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/SceneObjects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/Preferences.h"
#include "game/driving/SkidSound.h"
#include "game/driving/TouchRace.h"
#include "game/driving/DriveEvents.h"
#include "game/driving/DriverInputs.h"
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
        .runtime("Platform", &DriveScript::Platform)
        .runtime("gameplay", &DriveScript::gameplay)
        .runtime("touchRaceScript", &DriveScript::touchRaceScript)
        .operation("applyBreak", &DriveScript::applyBreak)
        .operation("releaseBreak", &DriveScript::releaseBreak)
        .operation("PerformAction", &DriveScript::PerformAction)
        .operation("LeaveAction", &DriveScript::LeaveAction);
}

namespace {

constexpr float kBrakePerMass = 0.05f;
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
    const RigidBody* body = gameObject().getComponent<RigidBody>();
    brake = body ? body->mass * kBrakePerMass : 0.0f;
}

void DriveScript::releaseBreak() { brake = 0.0f; }

WheelCollider* DriveScript::GetCollider(int n) const {
    GameObject* o = getWheel(n);
    return o ? o->getComponent<WheelCollider>() : nullptr;
}

GameObject* DriveScript::getWheel(int n) const {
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
    Platform = services(*this).platform.id();
    hudCameraObj = services(*this).objects.find("HudCamera");
    if (hudCameraObj) {
        touchRaceScript = hudCameraObj->getComponent<TouchRace>();
        hudScript = hudCameraObj->getComponent<DriveEvents>();
    }
    tasks_.start();
}

void DriveScript::update() {
    if (auto* body = gameObject().getComponent<RigidBody>()) body->centerOfMass = centerOfMass;
    tasks_.probe(hit);
    const float dt = services(*this).time.deltaTime;
    const WheelCollider* driven = GetCollider(kRollingWheel);
    prefs(*this).setFloat(keys::Rotatespeed, (driven ? driven->rpm() : 0.0f) * kDegreesPerRpmSecond * dt);
    const WheelCollider* spinning = GetCollider(kSpinningWheel);
    busSpeed = spinning ? spinning->rpm() : 0.0f;
    spinWheels();
}

// Late, so that the wheel and the pedals have had their frame; the torques act from the next
// physics step either way.
void DriveScript::lateUpdate() { drive(DriverInputs::gather(*this, Platform == furrow::Platform::kDesktopHostId)); }

void DriveScript::drive(const DriverInputs& in) {
    if (in.steer) steer = *in.steer;
    if (in.pedals) in.pedals->feed(*this);
    power = in.throttle ? *in.throttle * enginePower : accelerator * enginePower * engineStart;
    if (in.brake && *in.brake) applyBreak();
    if (in.brake && !*in.brake) brake = 0.0f;
    steerWheels();
    applyTorques();
}

void DriveScript::steerWheels() {
    for (int i : kSteeredWheels)
        if (WheelCollider* w = GetCollider(i)) w->steerAngle = steer;
    for (int i : kSteeringPivots)
        if (GameObject* pivot = getWheel(i)) pivot->transform().setLocalEulerAngles({0.0f, steer, 0.0f});
}

void DriveScript::applyTorques() {
    const bool braking = brake > 0.0f;
    for (int i : kBrakedWheels)
        if (WheelCollider* w = GetCollider(i)) w->brakeTorque = braking ? brake : 0.0f;
    for (int i : kDrivenWheels)
        if (WheelCollider* w = GetCollider(i)) w->motorTorque = braking ? 0.0f : power;
}

// All four meshes follow one driven wheel, so the visible wheels spin alike.
void DriveScript::spinWheels() {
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
    if (Machine == "water_tanker" || Machine == "Sprayer") setActive(childOf(childOf(&gameObject(), kImplementChild), 0), on);
    if (LevelRules::switchesChildZero(prefs(*this).getInt(keys::Level))) setActive(childOf(&gameObject(), 0), on);
}

void DriveScript::onTriggerEnter(Collider& other) { tasks_.enter(other.gameObject()); }

void DriveScript::onTriggerExit(Collider& other) { tasks_.leave(other.gameObject()); }

}  // namespace furrow
