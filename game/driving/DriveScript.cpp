#include "game/driving/DriveScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/driving/SkidSound.h"
#include "game/driving/TouchRace.h"
#include "game/platform/Prefs.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"

namespace furrow {

namespace {

constexpr float kBrakePerMass = 0.05f;
constexpr float kIgnitionSeconds = 1.0f;
// rpm times seconds times 6 is degrees: 360 degrees a revolution, 60 seconds a minute.
constexpr float kDegreesPerRpmSecond = 6.0f;
// The hitched implement becomes the vehicle's child 13; its work effect is that child's child 0.
constexpr int kImplementChild = 13;

GameObject* childOf(GameObject* parent, int index) {
    Transform* t = parent ? parent->transform().child(index) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void DriveScript::applyBreak() {
    const RigidBody* body = gameObject().getComponent<RigidBody>();
    brake = body ? body->mass * kBrakePerMass : 0.0f;
}

void DriveScript::releaseBreak() { brake = 0.0f; }

WheelCollider* DriveScript::GetCollider(int n) const {
    GameObject* o = getWheel(n);
    return o ? dynamic_cast<WheelCollider*>(o->getComponent("WheelCollider")) : nullptr;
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
    Platform = engine().platform().id();
    hudCameraObj = engine().world().find("HudCamera");
    if (hudCameraObj) {
        touchRaceScript = hudCameraObj->getComponent<TouchRace>();
        hudScript = hudCameraObj->getComponent("HudCameraScript");
    }
    if (LevelRules::startsFull(prefs(*this).getInt(keys::Level))) count = 1.0f;
}

void DriveScript::update() {
    if (auto* body = gameObject().getComponent<RigidBody>()) body->centerOfMass = centerOfMass;
    probe();
    const Input& input = engine().get<Input>();
    if (prefs(*this).getInt(keys::Tilt) == 1) steer = input.acceleration().x * maxSteer;
    power = accelerator * enginePower * engineStart;
    if (Platform == furrow::Platform::kDesktopHostId) readKeyboard();
    steerWheels();
    applyTorques();
    const float dt = engine().time().deltaTime;
    const WheelCollider* driven = GetCollider(3);
    prefs(*this).setFloat(keys::Rotatespeed, (driven ? driven->rpm() : 0.0f) * kDegreesPerRpmSecond * dt);
    const WheelCollider* spinning = GetCollider(2);
    busSpeed = spinning ? spinning->rpm() : 0.0f;
    spinWheels();
}

void DriveScript::probe() {
    auto* physics = engine().find<PhysicsWorld>();
    hit = physics ? physics->raycast(transform().position(), -transform().up(), kProbeDistance) : std::nullopt;
}

// The development host's keyboard replaces the pedals, the wheel and the tilt.
void DriveScript::readKeyboard() {
    const Input& input = engine().get<Input>();
    power = input.getAxis("Vertical") * enginePower;
    steer = input.getAxis("Horizontal") * maxSteer;
    if (input.getKey("space")) {
        applyBreak();
    } else {
        brake = 0.0f;
    }
}

void DriveScript::steerWheels() {
    for (int i : {0, 1})
        if (WheelCollider* w = GetCollider(i)) w->steerAngle = steer;
    for (int i : {8, 9})
        if (GameObject* pivot = getWheel(i)) pivot->transform().setLocalEulerAngles({0.0f, steer, 0.0f});
}

void DriveScript::applyTorques() {
    const bool braking = brake > 0.0f;
    for (int i : {0, 1, 2, 3})
        if (WheelCollider* w = GetCollider(i)) w->brakeTorque = braking ? brake : 0.0f;
    for (int i : {2, 3})
        if (WheelCollider* w = GetCollider(i)) w->motorTorque = braking ? 0.0f : power;
}

// All four meshes follow collider 2, so the visible wheels spin alike.
void DriveScript::spinWheels() {
    const float degrees = busSpeed * kDegreesPerRpmSecond * engine().time().deltaTime;
    for (int i : {4, 5, 6, 7})
        if (GameObject* mesh = getWheel(i)) mesh->transform().rotate({degrees, 0.0f, 0.0f});
}

void DriveScript::PerformAction() { switchWork(true); }

void DriveScript::LeaveAction() { switchWork(false); }

// Sets rather than toggles, so repeated calls are harmless.
void DriveScript::switchWork(bool on) {
    if (Machine == "Cultivator" || Machine == "seeddril") {
        SkidSound* marks[2] = {nullptr, nullptr};
        for (int i : {0, 1})
            if (GameObject* wheel = childOf(&gameObject(), i)) marks[i] = wheel->getComponent<SkidSound>();
        for (SkidSound* m : marks)
            if (m) m->skidding = on ? 1 : 0;
        for (SkidSound* m : marks)
            if (m) m->setSkid(on);
    }
    if (Machine == "water_tanker" || Machine == "Sprayer")
        if (GameObject* effect = childOf(childOf(&gameObject(), kImplementChild), 0)) effect->setActive(on);
    if (LevelRules::switchesChildZero(prefs(*this).getInt(keys::Level)))
        if (GameObject* zero = childOf(&gameObject(), 0)) zero->setActive(on);
}

}  // namespace furrow
