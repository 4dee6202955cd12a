#include "game/tasks/TaskFlow.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObjects.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Animation.h"
#include "game/driving/DriveEvents.h"
#include "game/driving/DriveScript.h"
#include "game/driving/TouchRace.h"
#include "game/platform/GameServices.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"
#include "game/state/Route.h"
#include "game/tasks/TruckJoint.h"

namespace furrow {

namespace {

constexpr glm::vec3 kWorkedPlantScale{1.0f, 0.45f, 1.0f};

// What the vehicle meets, by tag or by object name.
constexpr const char* kGateTag = "Gate";
constexpr const char* kTargetTag = "tar";
constexpr const char* kPlantTag = "plants";
constexpr const char* kCropLoadingPoint = "Crop Loading Point";
constexpr const char* kEndPoint = "EndPoint";
constexpr const char* kField = "Wheat";

constexpr const char* kCropCount = "CropCount";
constexpr const char* kSell = "Sell";
constexpr const char* kFillingWheat = "fillingwheat";

Animation* animationOf(GameObject* o) { return o ? o->getComponent<Animation>() : nullptr; }

void play(GameObject* o, const char* clip) {
    if (Animation* a = animationOf(o)) a->play(clip);
}

void swingGate(GameObject& gate, const char* leftClip, const char* rightClip) {
    play(childOf(&gate, 0), leftClip);
    play(childOf(&gate, 1), rightClip);
}

}  // namespace

void TaskFlow::start() {
    loadingPoints_ = services(vehicle_).objects.findAllWithTag(kLoadingPointTag);
    if (LevelRules::startsFull(level())) vehicle_.count = 1.0f;
}

void TaskFlow::probe(std::optional<RaycastHit>& hit) {
    if (std::none_of(loadingPoints_.begin(), loadingPoints_.end(),
                     [](const GameObject* p) { return p->activeInHierarchy(); }))
        return;
    const Transform& t = vehicle_.transform();
    hit = services(vehicle_).physics.raycast(t.position(), -t.up(), kProbeDistance);
    if (hit && hit->object && hit->object->compareTag(kLoadingPointTag)) reachLoadingPoint(*hit->object);
}

// The vehicle enters a gate, the field, the loading or the end point with its first collider and
// leaves with its last: a gate stays open while any part of the vehicle is in it.
void TaskFlow::enter(GameObject& o) {
    if (o.compareTag(kTargetTag)) {
        o.setActive(false);
        raiseRoute();
    }
    if (o.compareTag(kPlantTag)) countPlant(o);
    if (!volumes_.enter(o)) return;
    if (o.compareTag(kGateTag)) swingGate(o, "gateOpen", "GateOpen2");
    if (o.name() == kCropLoadingPoint) beginCropLoading();
    if (o.name() == kEndPoint) beginSale();
    if (o.name() == kField) enterField();
}

void TaskFlow::leave(GameObject& o) {
    if (!volumes_.leave(o)) return;
    if (o.compareTag(kGateTag)) swingGate(o, "gateClose", "GateClose2");
    if (o.name() == kField) leaveField();
    if (o.name() == kCropLoadingPoint) endCropLoading();
    if (o.name() == kEndPoint) endSale();
}

int TaskFlow::level() const { return prefs(vehicle_).getInt(keys::Level); }

void TaskFlow::raiseRoute() { Route::step(prefs(vehicle_)); }

// A kinematic body stays where it is until something makes it dynamic again.
void TaskFlow::holdInPlace() {
    if (auto* body = vehicle_.gameObject().getComponent<RigidBody>()) body->isKinematic = true;
}

void TaskFlow::showProgress() {
    if (vehicle_.percentagebar) vehicle_.percentagebar->transform().setLocalScale({vehicle_.count, 1.2f, 1.0f});
}

void TaskFlow::completeLevel() {
    if (vehicle_.hudScript) vehicle_.hudScript->levelComplete();
}

GameObject* TaskFlow::cropLoader() const { return childOf(childOf(parentOf(vehicle_.gameObject()), 5), 6); }

// The hitched trolley is the vehicle's implement child; a towed one stands beside the vehicle.
GameObject* TaskFlow::trolley(int child) const {
    GameObject* hitched = childOf(&vehicle_.gameObject(), DriveScript::kImplementChild);
    if (!hitched)
        if (TruckJoint* towed = TruckJoint::coupledTo(vehicle_.gameObject())) hitched = &towed->gameObject();
    return childOf(hitched, child);
}

// The point goes, so the step happens once per loading point.
void TaskFlow::reachLoadingPoint(GameObject& point) {
    if (TouchRace* pedals = vehicle_.touchRaceScript) {
        pedals->isbrakePressed = false;
        pedals->isRacePressed = false;
    }
    raiseRoute();
    holdInPlace();
    point.setActive(false);
    setActive(childOf(parentOf(point), 1), true);
    if (vehicle_.hudScript) vehicle_.hudScript->loadingPointReached();
}

void TaskFlow::beginCropLoading() {
    holdInPlace();
    GameObject* loader = cropLoader();
    play(loader, "Crop");
    setActive(childOf(loader, 0), true);
    if (Animation* filling = animationOf(trolley(8))) {
        filling->play(kFillingWheat);
        filling->setSpeed(kFillingWheat, 1.0f);
    }
    vehicle_.startSequence(kCropCount, kCropWait, [this] { cropStep(); });
}

void TaskFlow::cropStep() {
    showProgress();
    if (vehicle_.count >= 1.0f) {
        setActive(childOf(cropLoader(), 0), false);
        completeLevel();
        vehicle_.stopSequence(kCropCount);
        return;
    }
    vehicle_.count += kCropStep;
    vehicle_.startSequence(kCropCount, kCropWait, [this] { cropStep(); });
}

// The load freezes where it is.
void TaskFlow::endCropLoading() {
    GameObject* loader = cropLoader();
    if (Animation* crop = animationOf(loader)) crop->stop("Crop");
    setActive(childOf(loader, 0), false);
    if (Animation* filling = animationOf(trolley(8))) filling->setSpeed(kFillingWheat, 0.0f);
    vehicle_.stopSequence(kCropCount);
}

void TaskFlow::beginSale() {
    holdInPlace();
    play(trolley(3), "trolleylift");
    vehicle_.startSequence(kSell, kSellWait, [this] { sellStep(); });
}

void TaskFlow::sellStep() {
    showProgress();
    if (vehicle_.count <= 0.0f) {
        completeLevel();
        vehicle_.stopSequence(kSell);
        return;
    }
    vehicle_.count -= kSellStep;
    vehicle_.startSequence(kSell, kSellWait, [this] { sellStep(); });
}

// The trolley that lowers is the parent's implement child, not the vehicle's.
void TaskFlow::endSale() {
    play(childOf(childOf(parentOf(vehicle_.gameObject()), DriveScript::kImplementChild), 2), "trolleyliftdown");
    vehicle_.stopSequence(kSell);
}

// Without an implement the machine button shows only for the harvester.
void TaskFlow::enterField() {
    const bool hitched = vehicle_.machineActive == 1;
    if (!hitched && !LevelRules::isHarvesterLevel(level())) return;
    setActive(childOf(&vehicle_.gameObject(), DriveScript::kFieldHiddenChild), false);
    if (vehicle_.hudScript) vehicle_.hudScript->fieldEntered();
    if (hitched && vehicle_.controlBtnPressed != 1 && LevelRules::showsHint(level())) setActive(vehicle_.hand, true);
}

void TaskFlow::leaveField() {
    if (LevelRules::showsHint(level())) setActive(vehicle_.hand, false);
    if (vehicle_.hudScript) vehicle_.hudScript->fieldLeft();
    vehicle_.LeaveAction();
    vehicle_.controlBtnPressed = 0;
}

// Without an implement only the harvester counts, and it logs the progress of each plant. The
// test against 1 sees the progress before this plant's step, so the plant that finds the work
// full completes it and `count` may end a little above 1.
void TaskFlow::countPlant(GameObject& plant) {
    if (vehicle_.controlBtnPressed != 1) return;
    const int n = level();
    const bool harvesting = vehicle_.machineActive != 1;
    if (harvesting && !LevelRules::isHarvesterLevel(n)) return;
    if (harvesting || !LevelRules::plantsStay(n)) {
        plant.setActive(false);
    } else {
        // A plant that stays shows it has been worked: it lies lower than the standing wheat.
        plant.transform().setLocalScale(kWorkedPlantScale);
    }
    showProgress();
    Log& log = services(vehicle_).log;
    if (harvesting) {
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(vehicle_.count));
        log.write(text);
    }
    if (vehicle_.count >= 1.0f) {
        log.write("Complete");
        completeLevel();
    }
    vehicle_.count += harvesting ? LevelRules::harvesterPlantStep() : LevelRules::plantStep(n);
}

}  // namespace furrow
