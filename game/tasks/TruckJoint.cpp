#include "game/tasks/TruckJoint.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObjects.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/Preferences.h"
#include "game/driving/DriveScript.h"
#include "game/platform/GameServices.h"
#include "game/state/Route.h"

namespace furrow {

void TruckJoint::describe(ComponentRegistry& registry) {
    registry.add<TruckJoint>("TruckJoint")
        .field("trolleyWheels", &TruckJoint::trolleyWheels)
        .field("jointPosition", &TruckJoint::jointPosition)
        .runtime("isJoint", &TruckJoint::isJoint)
        .runtime("isCameraSwitced", &TruckJoint::isCameraSwitced)
        .runtime("jointObject", &TruckJoint::jointObject)
        .runtime("mainCamera", &TruckJoint::mainCamera)
        .runtime("gameController", &TruckJoint::gameController);
}

TruckJoint* TruckJoint::coupledTo(const GameObject& vehicle) {
    const Transform* place = vehicle.transform().parent();
    if (!place) return nullptr;
    for (const Transform* sibling : place->children())
        if (auto* trolley = sibling->gameObject().getComponent<TruckJoint>();
            trolley && trolley->jointObject == &vehicle)
            return trolley;
    return nullptr;
}

namespace {

void collectTyres(const Transform& t, std::vector<WheelCollider*>& tyres) {
    if (auto* tyre = t.gameObject().getComponent<WheelCollider>()) tyres.push_back(tyre);
    for (const Transform* child : t.children()) collectTyres(*child, tyres);
}

// The heading across the ground of a forward axis, in degrees.
float headingOf(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

// Slower than this, backwards, a vehicle is not backing.
constexpr float kBackingMetresPerSecond = 0.05f;

}  // namespace

void TruckJoint::start() {
    mainCamera = services(*this).objects.findWithTag("MainCamera");
    gameController = services(*this).objects.findWithTag("GameController");
    collectTyres(transform(), tyres_);
    for (const WheelCollider* tyre : tyres_) sideGrip_.push_back(tyre->sidewaysStiffness);
}

// Folded to its stop, the trolley can turn no further: a tractor backing on would swing round it,
// and a wall at its nose or the trolley's tail then pinned it, so that backing straight could not
// free it. Pushed at the stop, the trolley's tyres give sideways instead, and the tractor backs in
// line, pushing it.
void TruckJoint::fixedUpdate() {
    if (!isJoint) return;
    const bool pushed = pushedAtStop();
    for (size_t i = 0; i < tyres_.size(); ++i)
        tyres_[i]->sidewaysStiffness = pushed ? kPushedSideGrip * sideGrip_[i] : sideGrip_[i];
}

bool TruckJoint::pushedAtStop() const {
    if (!jointObject) return false;
    const Transform& towing = jointObject->transform();
    const float fold = deltaAngle(headingOf(towing.forward()), headingOf(transform().forward()));
    if (std::fabs(fold) < kDrawbarSwing.x - kAtStopDegrees) return false;
    const auto* drive = jointObject->getComponent<DriveScript>();
    const auto* body = jointObject->getComponent<RigidBody>();
    const bool drivenBack = drive && drive->power < 0.0f;
    return drivenBack || (body && glm::dot(body->velocity(), towing.forward()) < -kBackingMetresPerSecond);
}

void TruckJoint::update() {
    if (isJoint) {
        isCameraSwitced = true;
        return;
    }
    for (Transform* wheel : trolleyWheels)
        if (wheel) wheel->setLocalEulerAngles(glm::vec3(0.0f));
}

// A coupled trolley stays coupled: one that swings out of the towing point and back in neither
// forms a second joint nor takes a second route step. A towing point on a vehicle without a
// body has nothing to tie to.
void TruckJoint::onTriggerEnter(Collider& other) {
    if (isJoint || !other.gameObject().compareTag(kTowingPointTag)) return;
    Transform* towing = other.transform().parent();
    RigidBody* body = towing ? towing->gameObject().getComponent<RigidBody>() : nullptr;
    if (body) couple(towing->gameObject(), *body);
}

void TruckJoint::couple(GameObject& towing, RigidBody& towingBody) {
    services(*this).log.write("Joint");
    if (auto* own = gameObject().getComponent<RigidBody>()) own->isKinematic = false;
    CharacterJoint& joint = gameObject().addComponent<CharacterJoint>();
    jointObject = &towing;
    joint.connectedBody = &towingBody;
    Transform* cab = towing.transform().child(0);
    if (Transform* shown = cab ? cab->child(3) : nullptr) shown->gameObject().setActive(true);
    joint.autoConfigureConnectedAnchor = false;
    joint.connectedAnchor = jointPosition;
    joint.swingLimit = kDrawbarSwing;
    joint.twistLimit = kDrawbarTwist;
    // A vehicle held by a loading point is set free.
    towingBody.useGravity = true;
    towingBody.isKinematic = false;
    isJoint = true;
    Route::step(prefs(*this));
}

}  // namespace furrow
