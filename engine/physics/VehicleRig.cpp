/*
 * Carries the wheels of one body through a physics step on top of Bullet's ray-cast vehicle.
 * applyInputs() copies settings and inputs into Bullet's wheel records, and updateAction() then
 * casts the suspension rays, pushes the chassis up, works out the tyre impulses and writes the
 * results back to the WheelColliders. One index runs through wheels_, ground_, tyres_ and Bullet's
 * m_wheelInfo, so all four must keep the same length and order. A sleeping or kinematic chassis
 * gets no impulses, but its wheels are still reported.
 */
#include "engine/physics/VehicleRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelRaycaster.h"

namespace furrow {

namespace {

// Floor for the radius, which torques and rolling speeds are divided by.
constexpr btScalar kMinRadius = 0.01f;
// Bearing drag on a wheel in the air, per step.
constexpr btScalar kAirSpinKeep = 0.99f;
// Keeps the divisions in spinInAir() finite for a wheel without mass.
constexpr btScalar kMinWheelInertia = 1e-3f;
constexpr btScalar kRadiansToRpm = 60.0f / SIMD_2_PI;

}  // namespace

// ground_ and tyres_ take their sizes from the member wheels_, so wheels_ must stay declared
// before them. The wheels are placed once, here: a later change of `center` or of a wheel's
// transform does not move its ray.
VehicleRig::VehicleRig(btRigidBody& chassis, WheelRaycaster& raycaster, std::vector<WheelCollider*> wheels,
                       const btTransform& chassisFrame)
    : btRaycastVehicle(btVehicleTuning(), &chassis, &raycaster),
      chassis_(chassis),
      raycaster_(raycaster),
      wheels_(std::move(wheels)),
      ground_(wheels_.size(), nullptr),
      tyres_(wheels_.size()) {
    setCoordinateSystem(0, 1, 2);
    // Points need the whole inverse frame; directions take only its rotation.
    const btTransform toChassis = chassisFrame.inverse();
    const btMatrix3x3 toChassisAxes = toChassis.getBasis();
    for (WheelCollider* w : wheels_) {
        const Transform& t = w->transform();
        const btVector3 top = toChassis * bullet::toBt(t.transformPoint(w->center));
        const btVector3 down = toChassisAxes * -bullet::toBt(t.up());
        // Bullet's wheel basis takes the axle's negative as its right axis.
        const btVector3 axle = toChassisAxes * -bullet::toBt(t.right());
        // Wheels are added in the order of wheels_, which gives both the same index. applyInputs()
        // overwrites the length and radius given here.
        addWheel(top, down, axle, std::max(w->suspensionDistance, 0.0f), std::max(w->radius, kMinRadius),
                 btVehicleTuning(), false);
    }
}

// Writes to the wheels, so they must outlive the rig. Without this they would go on reporting
// their last contact.
VehicleRig::~VehicleRig() {
    for (WheelCollider* w : wheels_) {
        w->grounded_ = false;
        w->rpm_ = 0.0f;
        w->hit_ = {};
    }
}

void VehicleRig::applyInputs() {
    const btScalar invMass = chassis_.getInvMass();
    bool wake = false;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const WheelCollider& w = *wheels_[i];
        btWheelInfo& info = m_wheelInfo[static_cast<int>(i)];
        const btScalar radius = std::max(w.radius, kMinRadius);
        const btScalar travel = std::max(w.suspensionDistance, 0.0f);
        info.m_wheelsRadius = radius;
        info.m_suspensionRestLength1 = travel;
        info.m_maxSuspensionTravelCm = travel * 100.0f;
        // In effect no cap, so the std::min calls against it let the suspension force through
        // whole.
        info.m_maxSuspensionForce = BT_LARGE_FLOAT;
        // Bullet's suspension works per unit of chassis mass.
        if (invMass > 0) {
            // Bullet multiplies the force by the mass again: a spring of 35000 on a 1400 kg
            // chassis is stored as 25 and acts as 35000 N/m.
            info.m_suspensionStiffness = w.spring * invMass;
            info.m_wheelsDampingCompression = w.damper * invMass;
            info.m_wheelsDampingRelaxation = w.damper * invMass;
        }
        info.m_steering = btRadians(w.steerAngle);
        info.m_engineForce = w.motorTorque / radius;
        info.m_brake = std::max(w.brakeTorque, 0.0f) / radius;
        Tyre& tyre = tyres_[i];
        // A running motor wakes the body at every call, while steering and brake do so only when
        // they change. A parked vehicle with its brake held on can therefore fall asleep.
        wake |= w.motorTorque != 0.0f || w.steerAngle != tyre.steer || w.motorTorque != tyre.motor ||
                w.brakeTorque != tyre.brake;
        tyre.steer = w.steerAngle;
        tyre.motor = w.motorTorque;
        tyre.brake = w.brakeTorque;
    }
    if (wake) chassis_.activate(true);
}

void VehicleRig::updateAction(btCollisionWorld*, btScalar step) {
    if (chassis_.isKinematicObject()) {
        // Held in place: the wheels feel the ground but carry nothing, push nothing, turn not.
        castRays();
        // The rays run first because they find the contacts; the load is then cleared, so report()
        // gives a grounded wheel with zero force.
        for (int i = 0; i < getNumWheels(); ++i) m_wheelInfo[i].m_wheelsSuspensionForce = 0;
        rest();
    } else if (!chassis_.isActive()) {
        // At rest: the last contacts and loads stand.
        rest();
    } else {
        updateVehicle(step);
    }
    for (size_t i = 0; i < wheels_.size(); ++i) report(i);
}

// The wheel transforms come first: gatherAlongRays() reads the hard points and directions they
// set, and gripOf() later takes the steered axle from them. lastHit() must be read straight after
// each ray, since the next one replaces it.
void VehicleRig::castRays() {
    for (int i = 0; i < getNumWheels(); ++i) updateWheelTransform(i, false);
    gatherAlongRays();
    for (int i = 0; i < getNumWheels(); ++i) {
        rayCast(m_wheelInfo[i]);
        ground_[static_cast<size_t>(i)] = m_wheelInfo[i].m_raycastInfo.m_isInContact ? raycaster_.lastHit() : nullptr;
    }
    raycaster_.scatter();
}

// The bounds of the wheels' rays as Bullet's rayCast goes on to cast them, with room to spare.
void VehicleRig::gatherAlongRays() {
    if (getNumWheels() == 0) return;
    constexpr btScalar kSpare = 0.01f;
    // Starts inside out, so that the first ray's ends set both corners.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (int i = 0; i < getNumWheels(); ++i) {
        const btWheelInfo& wheel = m_wheelInfo[i];
        const btVector3& from = wheel.m_raycastInfo.m_hardPointWS;
        const btVector3 to = from + wheel.m_raycastInfo.m_wheelDirectionWS *
                                        (wheel.getSuspensionRestLength() + wheel.m_wheelsRadius);
        low.setMin(from);
        low.setMin(to);
        high.setMax(from);
        high.setMax(to);
    }
    const btVector3 spare(kSpare, kSpare, kSpare);
    raycaster_.gather(low - spare, high + spare);
}

// Leaves the last applied inputs alone, as applyInputs() still compares against them.
void VehicleRig::rest() {
    for (Tyre& t : tyres_) t.spin = t.forwardSlip = t.sidewaysSlip = 0;
}

// updateSuspension() works out every wheel's force before the first impulse changes the chassis
// velocity. Friction comes last because it needs these loads, and it sees the velocities after the
// suspension has pushed.
void VehicleRig::updateVehicle(btScalar step) {
    castRays();
    updateSuspension(step);
    for (int i = 0; i < getNumWheels(); ++i) {
        const btWheelInfo& wheel = m_wheelInfo[i];
        if (!wheel.m_raycastInfo.m_isInContact) continue;
        const btScalar force = std::min(wheel.m_wheelsSuspensionForce, wheel.m_maxSuspensionForce);
        chassis_.applyImpulse(wheel.m_raycastInfo.m_contactNormalWS * force * step,
                              wheel.m_raycastInfo.m_contactPointWS - chassis_.getCenterOfMassPosition());
    }
    updateFriction(step);
}

void VehicleRig::updateFriction(btScalar step) {
    // gripOf() divides the stopping impulses by these counts, so that the wheels together do not
    // stop the chassis several times over.
    int grounded = 0, braked = 0;
    for (int i = 0; i < getNumWheels(); ++i) {
        if (!m_wheelInfo[i].m_raycastInfo.m_isInContact) continue;
        ++grounded;
        if (m_wheelInfo[i].m_brake > 0) ++braked;
    }
    // All demands come from the velocities before any of them is applied, as in Bullet's own vehicle.
    for (size_t i = 0; i < tyres_.size(); ++i) {
        if (m_wheelInfo[static_cast<int>(i)].m_raycastInfo.m_isInContact) {
            gripOf(i, step, grounded, braked);
        } else {
            spinInAir(i, step);
        }
    }
    const btVector3 up = chassis_.getCenterOfMassTransform().getBasis().getColumn(1);
    for (size_t i = 0; i < tyres_.size(); ++i) {
        const btWheelInfo& info = m_wheelInfo[static_cast<int>(i)];
        if (!info.m_raycastInfo.m_isInContact) continue;
        const Tyre& t = tyres_[i];
        // The side impulse below keeps only the roll influence's part of the height: with 0.1 and
        // a contact 1 m below the centre of mass, it acts 0.1 m below.
        const btVector3 at = info.m_raycastInfo.m_contactPointWS - chassis_.getCenterOfMassPosition();
        chassis_.applyImpulse(t.forward * t.forwardImpulse, at);
        // Side forces act nearer the centre of mass's height, so cornering does not roll the body over.
        chassis_.applyImpulse(t.axle * t.sideImpulse, at - up * (up.dot(at) * (1 - info.m_rollInfluence)));
    }
    for (size_t i = 0; i < tyres_.size(); ++i) {
        const btWheelInfo& info = m_wheelInfo[static_cast<int>(i)];
        if (!info.m_raycastInfo.m_isInContact) continue;
        Tyre& t = tyres_[i];
        const btVector3 at = info.m_raycastInfo.m_contactPointWS - chassis_.getCenterOfMassPosition();
        // Measured once all impulses are in, hence the separate loop. Rolling at 10 with a slip of
        // 2 on a radius of 0.5 gives (10 + 2) / 0.5 = 24 rad/s, about 229 rpm.
        const btScalar rolling = chassis_.getVelocityInLocalPoint(at).dot(t.forward);
        t.spin = t.held ? 0 : (rolling + t.forwardSlip) / info.m_wheelsRadius;
    }
}

void VehicleRig::gripOf(size_t i, btScalar step, int grounded, int braked) {
    const btWheelInfo& info = m_wheelInfo[static_cast<int>(i)];
    const WheelCollider& w = *wheels_[i];
    Tyre& t = tyres_[i];
    const btVector3& normal = info.m_raycastInfo.m_contactNormalWS;
    const btVector3& contact = info.m_raycastInfo.m_contactPointWS;
    const btVector3 right = getWheelTransformWS(static_cast<int>(i)).getBasis().getColumn(0);
    // Laid into the ground plane, so that tyre forces have no part along the normal. The next line
    // covers an axle that points along the normal and leaves nothing to normalize.
    t.axle = right - normal * normal.dot(right);
    if (t.axle.length2() < SIMD_EPSILON) t.axle = normal.cross(btVector3(0, 0, 1));
    t.axle.normalize();
    t.forward = t.axle.cross(normal);
    // This call takes a point relative to the centre of mass, whereas computeImpulseDenominator()
    // takes a world position.
    const btVector3 velocity = chassis_.getVelocityInLocalPoint(contact - chassis_.getCenterOfMassPosition());
    t.sidewaysSlip = velocity.dot(t.axle);
    const btScalar rolling = velocity.dot(t.forward);

    // Across, the tyre grips fully: together the wheels on the ground stop the sideways slide
    // (Bullet's own damps a fifth of it a step, which lets a vehicle on three wheels spin).
    const btScalar side = -t.sidewaysSlip / chassis_.computeImpulseDenominator(contact, t.axle) /
                          static_cast<btScalar>(grounded);

    const btScalar rollDenominator = chassis_.computeImpulseDenominator(contact, t.forward);
    btScalar along = info.m_engineForce * step;
    t.held = false;
    if (info.m_brake > 0 && braked > 0) {
        // `stop` is this wheel's share of the impulse that ends the rolling. With a brake force of
        // 2000 N and a step of 0.02 s the limit is 40: a stop of -30 is met and the wheel held,
        // one of -50 is cut to -40 and the wheel turns on.
        const btScalar limit = info.m_brake * step;
        const btScalar stop = -rolling / rollDenominator / static_cast<btScalar>(braked);
        t.held = std::fabs(stop) <= limit;
        along += std::clamp(stop, -limit, limit);
    }
    // Grip: an ellipse of the load times the stiffness along and across.
    const btScalar load = info.m_wheelsSuspensionForce * step;
    const btScalar gripAlong = load * std::max(w.forwardStiffness, 0.0f);
    const btScalar gripAcross = load * std::max(w.sidewaysStiffness, 0.0f);
    // Both impulses shrink by one factor, which keeps their direction. With a grip of 100 each
    // way, 120 along and 160 across give a demand of 1.44 + 2.56 = 4, so a share of 0.5 leaves 60
    // and 80. No load or no stiffness means no push at all, and avoids dividing by zero.
    btScalar share = 1;
    if (gripAlong <= 0 || gripAcross <= 0) {
        share = 0;
    } else {
        const btScalar a = along / gripAlong, s = side / gripAcross;
        const btScalar demand = a * a + s * s;
        if (demand > 1) share = 1 / std::sqrt(demand);
    }
    // A tyre past its grip slides, so its brake no longer counts as holding it.
    if (share < 1) t.held = false;
    t.forwardImpulse = along * share;
    t.sideImpulse = side * share;
    // The drive or brake impulse the ground did not take, turned into a speed.
    t.forwardSlip = (along - t.forwardImpulse) * rollDenominator;
}

void VehicleRig::spinInAir(size_t i, btScalar step) {
    const WheelCollider& w = *wheels_[i];
    Tyre& t = tyres_[i];
    const btScalar r = m_wheelInfo[static_cast<int>(i)].m_wheelsRadius;
    // A solid disc, half the mass times the radius squared: 20 kg at 0.5 m gives 2.5, so 100 N m
    // adds 0.8 rad/s in a step of 0.02 s.
    const btScalar inertia = std::max(0.5f * w.mass * r * r, kMinWheelInertia);
    t.spin += w.motorTorque / inertia * step;
    const btScalar slow = std::max(w.brakeTorque, 0.0f) / inertia * step;
    // Stops at zero, so that the brake cannot turn the wheel backwards.
    t.spin = std::fabs(t.spin) <= slow ? 0 : t.spin - std::copysign(slow, t.spin);
    t.spin *= kAirSpinKeep;
    t.forwardSlip = t.sidewaysSlip = 0;
    t.held = false;
    t.forwardImpulse = t.sideImpulse = 0;
}

// Runs after every branch of updateAction(). In the air the whole hit is cleared, so no old
// collider stays behind.
void VehicleRig::report(size_t i) {
    WheelCollider& w = *wheels_[i];
    const btWheelInfo& info = m_wheelInfo[static_cast<int>(i)];
    const Tyre& t = tyres_[i];
    w.grounded_ = info.m_raycastInfo.m_isInContact;
    w.rpm_ = static_cast<float>(t.spin * kRadiansToRpm);
    if (!w.grounded_) {
        w.hit_ = {};
        return;
    }
    w.hit_.point = bullet::toGlm(info.m_raycastInfo.m_contactPointWS);
    w.hit_.normal = bullet::toGlm(info.m_raycastInfo.m_contactNormalWS);
    w.hit_.force = std::min(info.m_wheelsSuspensionForce, info.m_maxSuspensionForce);
    w.hit_.forwardSlip = t.forwardSlip;
    w.hit_.sidewaysSlip = t.sidewaysSlip;
    w.hit_.collider = ground_[i] ? &ground_[i]->collider() : nullptr;
}

}  // namespace furrow
