#pragma once
#include <memory>

#include <btBulletDynamicsCommon.h>

namespace furrow {

// Bullet's discrete dynamics world with the parts it is built from.
class BulletWorld {
public:
    explicit BulletWorld(float gravity);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    // Exactly one step of `dt` seconds.
    void step(float dt);

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
};

}  // namespace furrow
