#include "engine/physics/BulletWorld.h"

namespace furrow {

BulletWorld::BulletWorld(float gravity)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
    dynamics_->setGravity(btVector3(0, gravity, 0));
    // Static colliders and sensors sleep; their bounds are updated when they move, not every step.
    dynamics_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::step(float dt) { dynamics_->stepSimulation(dt, 0, dt); }

}  // namespace furrow
