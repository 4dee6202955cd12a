#include "game/driving/DriveScript.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Animation.h"
#include "game/driving/SkidSound.h"
#include "game/driving/TouchRace.h"
#include "game/driving/DriveEvents.h"
#include "game/driving/DriverInputs.h"
#include "game/platform/GameServices.h"
#include "game/state/Route.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"
#include "game/tasks/TruckJoint.h"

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
// The hitched implement becomes the vehicle's child 13; its work effect is that child's child 0.
constexpr int kImplementChild = 13;
// Hidden when the vehicle enters the field ready to work.
constexpr int kFieldHiddenChild = 12;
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

// What the vehicle meets, by tag or by object name.
constexpr const char* kGateTag = "Gate";
constexpr const char* kTargetTag = "tar";
constexpr const char* kPlantTag = "plants";
constexpr const char* kLoadingPointTag = "LoadingPoint";
constexpr const char* kCropLoadingPoint = "Crop Loading Point";
constexpr const char* kEndPoint = "EndPoint";
constexpr const char* kField = "Wheat";

constexpr const char* kCropCount = "CropCount";
constexpr const char* kSell = "Sell";
constexpr const char* kFillingWheat = "fillingwheat";

GameObject* childOf(GameObject* parent, int index) {
    Transform* t = parent ? parent->transform().child(index) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

GameObject* parentOf(GameObject& o) {
    Transform* p = o.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

Animation* animationOf(GameObject* o) { return o ? o->getComponent<Animation>() : nullptr; }

void play(GameObject* o, const char* clip) {
    if (Animation* a = animationOf(o)) a->play(clip);
}

void swingGate(GameObject& gate, const char* leftClip, const char* rightClip) {
    play(childOf(&gate, 0), leftClip);
    play(childOf(&gate, 1), rightClip);
}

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
    loadingPoints_ = services(*this).world.findAllWithTag(kLoadingPointTag);
    hudCameraObj = services(*this).world.find("HudCamera");
    if (hudCameraObj) {
        touchRaceScript = hudCameraObj->getComponent<TouchRace>();
        hudScript = hudCameraObj->getComponent<DriveEvents>();
    }
    if (LevelRules::startsFull(prefs(*this).getInt(keys::Level))) count = 1.0f;
}

void DriveScript::update() {
    if (auto* body = gameObject().getComponent<RigidBody>()) body->centerOfMass = centerOfMass;
    probe();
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

void DriveScript::probe() {
    if (std::none_of(loadingPoints_.begin(), loadingPoints_.end(), [](const GameObject* p) { return p->activeInHierarchy(); })) return;
    hit = services(*this).physics.raycast(transform().position(), -transform().up(), kProbeDistance);
    if (hit && hit->object && hit->object->compareTag(kLoadingPointTag)) reachLoadingPoint(*hit->object);
}

// The point goes, so the step happens once per loading point.
void DriveScript::reachLoadingPoint(GameObject& point) {
    if (touchRaceScript) {
        touchRaceScript->isbrakePressed = false;
        touchRaceScript->isRacePressed = false;
    }
    raiseRoute();
    holdInPlace();
    point.setActive(false);
    setActive(childOf(parentOf(point), 1), true);
    if (hudScript) hudScript->loadingPointReached();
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

void DriveScript::onTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.compareTag(kGateTag)) swingGate(o, "gateOpen", "GateOpen2");
    if (o.compareTag(kTargetTag)) {
        o.setActive(false);
        raiseRoute();
    }
    if (o.name() == kCropLoadingPoint) beginCropLoading();
    if (o.name() == kEndPoint) beginSale();
    if (o.name() == kField) enterField();
    if (o.compareTag(kPlantTag)) countPlant(o);
}

void DriveScript::onTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.compareTag(kGateTag)) swingGate(o, "gateClose", "GateClose2");
    if (o.name() == kField) leaveField();
    if (o.name() == kCropLoadingPoint) endCropLoading();
    if (o.name() == kEndPoint) endSale();
}

int DriveScript::level() const { return prefs(*this).getInt(keys::Level); }

void DriveScript::raiseRoute() { Route::step(prefs(*this)); }

// A kinematic body stays where it is until something makes it dynamic again.
void DriveScript::holdInPlace() {
    if (auto* body = gameObject().getComponent<RigidBody>()) body->isKinematic = true;
}

void DriveScript::showProgress() {
    if (percentagebar) percentagebar->transform().setLocalScale({count, 1.2f, 1.0f});
}

void DriveScript::completeLevel() {
    if (hudScript) hudScript->levelComplete();
}

GameObject* DriveScript::cropLoader() const { return childOf(childOf(parentOf(gameObject()), 5), 6); }

// The hitched trolley is the vehicle's child 13; a towed one stands beside the vehicle.
GameObject* DriveScript::trolley(int child) const {
    GameObject* hitched = childOf(&gameObject(), kImplementChild);
    if (!hitched)
        if (TruckJoint* towed = TruckJoint::coupledTo(gameObject())) hitched = &towed->gameObject();
    return childOf(hitched, child);
}

void DriveScript::beginCropLoading() {
    holdInPlace();
    GameObject* loader = cropLoader();
    play(loader, "Crop");
    setActive(childOf(loader, 0), true);
    if (Animation* filling = animationOf(trolley(8))) {
        filling->play(kFillingWheat);
        filling->setSpeed(kFillingWheat, 1.0f);
    }
    startSequence(kCropCount, kCropWait, [this] { cropStep(); });
}

void DriveScript::cropStep() {
    showProgress();
    if (count >= 1.0f) {
        setActive(childOf(cropLoader(), 0), false);
        completeLevel();
        stopSequence(kCropCount);
        return;
    }
    count += kCropStep;
    startSequence(kCropCount, kCropWait, [this] { cropStep(); });
}

// The load freezes where it is.
void DriveScript::endCropLoading() {
    GameObject* loader = cropLoader();
    if (Animation* crop = animationOf(loader)) crop->stop("Crop");
    setActive(childOf(loader, 0), false);
    if (Animation* filling = animationOf(trolley(8))) filling->setSpeed(kFillingWheat, 0.0f);
    stopSequence(kCropCount);
}

void DriveScript::beginSale() {
    holdInPlace();
    play(trolley(3), "trolleylift");
    startSequence(kSell, kSellWait, [this] { sellStep(); });
}

void DriveScript::sellStep() {
    showProgress();
    if (count <= 0.0f) {
        completeLevel();
        stopSequence(kSell);
        return;
    }
    count -= kSellStep;
    startSequence(kSell, kSellWait, [this] { sellStep(); });
}

// The trolley that lowers is the parent's child 13, not the vehicle's.
void DriveScript::endSale() {
    play(childOf(childOf(parentOf(gameObject()), kImplementChild), 2), "trolleyliftdown");
    stopSequence(kSell);
}

// Without an implement the machine button shows only for the harvester.
void DriveScript::enterField() {
    const bool hitched = machineActive == 1;
    if (!hitched && !LevelRules::isHarvesterLevel(level())) return;
    setActive(childOf(&gameObject(), kFieldHiddenChild), false);
    if (hudScript) hudScript->fieldEntered();
    if (hitched && LevelRules::showsHint(level())) setActive(hand, true);
}

void DriveScript::leaveField() {
    if (LevelRules::showsHint(level())) setActive(hand, false);
    if (hudScript) hudScript->fieldLeft();
    LeaveAction();
    controlBtnPressed = 0;
}

// Without an implement only the harvester counts, and it logs the progress of each plant. The
// test against 1 sees the progress before this plant's step, so the plant that finds the work
// full completes it and `count` may end a little above 1.
void DriveScript::countPlant(GameObject& plant) {
    if (controlBtnPressed != 1) return;
    const int n = level();
    const bool harvesting = machineActive != 1;
    if (harvesting && !LevelRules::isHarvesterLevel(n)) return;
    if (harvesting || !LevelRules::plantsStay(n)) plant.setActive(false);
    showProgress();
    if (harvesting) {
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(count));
        services(*this).log.write(text);
    }
    if (count >= 1.0f) {
        services(*this).log.write("Complete");
        completeLevel();
    }
    count += harvesting ? LevelRules::kHarvesterPlantStep : LevelRules::plantStep(n);
}

}  // namespace furrow
