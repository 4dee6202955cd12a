#pragma once
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace furrow {

class ColliderProxy;
class WheelCollider;
class WheelRaycaster;

// The wheels of one rigid body, on Bullet's ray-cast vehicle: Bullet's suspension, with a tyre
// model of its own for what the game needs of it. Per wheel, grip along and across the rolling
// direction scales with the load (the stiffness settings); the motor pushes with its torque over
// the radius; the brake works against the rolling speed up to its torque over the radius, and
// once strong enough to stop the wheel it holds it still (0 rpm), so a braked vehicle comes to
// rest instead of creeping. Across the rolling direction the tyres on the ground together stop
// any sideways slide, so a vehicle standing on three wheels does not slew round; a wheel in the
// air pushes nothing and spins on its own inertia.
class VehicleRig : public btRaycastVehicle {
public:
    // `chassisFrame`: the chassis' centre-of-mass frame as the transforms give it, to place the
    // wheels from their objects.
    VehicleRig(btRigidBody& chassis, WheelRaycaster& raycaster, std::vector<WheelCollider*> wheels,
               const btTransform& chassisFrame);
    ~VehicleRig() override;

    // The wheels' settings and inputs, before a step; a changed input wakes a resting body.
    void applyInputs();

    // Its body runs it before each step (not Bullet after it), so the wheels' pushes act like
    // forces of the step.
    void updateAction(btCollisionWorld* world, btScalar step) override;
    void updateVehicle(btScalar step) override;
    void updateFriction(btScalar step) override;

private:
    struct Tyre {
        btScalar spin = 0;  // radians per second
        btScalar forwardSlip = 0;
        btScalar sidewaysSlip = 0;
        bool held = false;
        float steer = 0, motor = 0, brake = 0;  // the inputs last applied
        btVector3 forward{0, 0, 0}, axle{0, 0, 0};
        btScalar forwardImpulse = 0, sideImpulse = 0;
    };
    void castRays();
    void gatherAlongRays();
    void gripOf(size_t i, btScalar step, int grounded, int braked);
    void spinInAir(size_t i, btScalar step);
    void rest();
    void report(size_t i);

    btRigidBody& chassis_;
    WheelRaycaster& raycaster_;
    std::vector<WheelCollider*> wheels_;
    std::vector<ColliderProxy*> ground_;
    std::vector<Tyre> tyres_;
};

}  // namespace furrow
