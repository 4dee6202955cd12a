#include "engine/physics/BulletWorld.h"

namespace furrow {

namespace {

// A farm scene has a few hundred touching pairs at most. Bullet's pools of 4,096 manifolds and
// algorithms cost megabytes, zeroed at every scene load; a pool that runs out uses the heap.
btDefaultCollisionConstructionInfo poolSizes() {
    constexpr int kPooled = 512;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return info;
}

}  // namespace

BulletWorld::BulletWorld(float gravity)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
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
