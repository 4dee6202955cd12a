// One physics step of a level-sized world: a tractor driving circles through a field of 400
// static trigger volumes (wheat plants) on the ground. Measured through our physics layer, and
// the same world built and stepped by Bullet alone. Besides each on its own, the two take turns
// in blocks of steps, A B A B, and the median of the blocks' ratios is printed last: a machine
// whose speed drifts moves both sides of each pair alike.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ComponentCatalog.h"
#include "bench/BenchFolder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace furrow;

constexpr float kStep = 0.02f;
constexpr int kRows = 20;  // 20 x 20 plants, 2 apart
constexpr float kSpacing = 2.0f;
constexpr float kPlantSize = 0.3f;
constexpr float kMass = 1800.0f;
constexpr float kSteer = 20.0f;  // a circle of about 8 units' radius, inside the field
constexpr float kTorque = 1200.0f;

struct WheelSpec {
    const char* name;
    float x, y, z, radius, spring, damper;
};
// The tractor's wheels (as the game's first tractor has them): four, and two light trailing ones.
// Its body is one box, and a small trigger at the hitch.
const WheelSpec kWheels[] = {
    {"FL", -0.8f, -0.3f, 1.2f, 0.45f, 33634, 2377},  {"FR", 0.8f, -0.3f, 1.2f, 0.45f, 33634, 2377},
    {"RL", -0.95f, 0.0f, -0.9f, 0.75f, 54656, 3863}, {"RR", 0.95f, 0.0f, -0.9f, 0.75f, 54656, 3863},
    {"ML", -0.95f, -0.4f, -1.85f, 0.3f, 400, 40},    {"MR", 0.95f, -0.4f, -1.85f, 0.3f, 400, 40},
};
const glm::vec3 kStart{20.0f, 0.95f, 12.0f};

std::string wheelJson(const WheelSpec& w) {
    char text[400];
    std::snprintf(
        text, sizeof text,
        R"({"name": "%s", "position": [%g, %g, %g], "components": [{"type": "WheelCollider", "radius": %g, "suspensionDistance": %g, "spring": %g, "damper": %g}]})",
        w.name, w.x, w.y, w.z, w.radius, w.radius < 0.4f ? 0.3f : 0.25f, w.spring, w.damper);
    return text;
}

std::filesystem::path writeScene() {
    const auto& dir = benchFolder();
    std::string wheels;
    for (const WheelSpec& w : kWheels) wheels += (wheels.empty() ? "" : ",") + wheelJson(w);
    std::ofstream(dir / "Bench.json") << R"({"objects": [
        {"name": "Ground", "components": [{"type": "GroundCollider"}]},
        {"name": "Field", "position": [1, 0.5, 1], "children": [
            {"repeat": {"count": [)" << kRows
                                      << ", " << kRows << R"(], "step": [[)" << kSpacing << R"(, 0, 0], [0, 0, )"
                                      << kSpacing << R"(]]},
             "object": {"name": "plant{n}", "tag": "plants", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [)"
                                      << kPlantSize << ", 1, " << kPlantSize << R"(]}]}}]},
        {"name": "Tractor", "position": [)"
                                      << kStart.x << ", " << kStart.y << ", " << kStart.z << R"(],
         "components": [{"type": "RigidBody", "mass": )"
                                      << kMass
                                      << R"(, "drag": 0.5, "angularDrag": 0.5, "centerOfMass": [0, -0.35, -0.1]}],
         "children": [
            {"name": "Tractor Joint", "position": [0, -0.35, -2], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4, 0.4]}]},
            {"name": "Body", "position": [0, 0.15, 0], "components": [{"type": "BoxCollider", "size": [1.4, 0.7, 3]}]},
            {"name": "Wheels", "children": [)"
                                      << wheels << R"(]}]}]})";
    return dir;
}

// Our layer: the scene as the game builds it, stepped by the physics world.
class OurWorld {
public:
    OurWorld() : engine_(registry(), Platform{}, writeScene()), physics_(engine_) {
        engine_.provide(physics_);
        engine_.scenes().loadNow("Bench");
        for (const char* w : {"FL", "FR"}) wheel(w).steerAngle = kSteer;
        for (const char* w : {"RL", "RR"}) wheel(w).motorTorque = kTorque;
    }
    ~OurWorld() { engine_.world().destroyScene(); }
    void step() { physics_.fixedStep(kStep); }
    glm::vec3 position() { return engine_.world().findPath("Tractor")->transform().position(); }
    size_t touching() const { return physics_.touchingPairs(); }

private:
    static ComponentRegistry& registry() {
        static ComponentRegistry r = [] {
            ComponentRegistry made;
            registerEngineComponents(made);
            return made;
        }();
        return r;
    }
    WheelCollider& wheel(const char* name) {
        return *engine_.world().findPath(std::string("Tractor/Wheels/") + name)->getComponent<WheelCollider>();
    }
    Engine engine_;
    PhysicsWorld physics_;
};

void BM_PhysicsWorldStep(benchmark::State& state) {
    OurWorld world;
    for (int i = 0; i < 250; ++i) world.step();  // up to speed, on its circle
    for (auto _ : state) world.step();
    state.counters["touching"] = static_cast<double>(world.touching());
    state.counters["x"] = world.position().x;
    state.counters["z"] = world.position().z;
}

// Bullet alone: the same ground, volumes and tractor made and stepped directly, with Bullet's own
// ray-cast vehicle and the volumes as no-response objects that Bullet pairs with the tractor.
// Bullet's ray caster stands only on rigid bodies, so the ground is one; the groups keep its
// rays off the volumes and the chassis.
class BareWorld {
public:
    static constexpr int kPlants = btBroadphaseProxy::SensorTrigger;
    static constexpr int kChassis = 64;

    BareWorld() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        world_.addRigidBody(&ground_, btBroadphaseProxy::StaticFilter,
                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        for (int i = 0; i < kRows; ++i)
            for (int j = 0; j < kRows; ++j) addPlant(btVector3(1 + kSpacing * i, 0.5f, 1 + kSpacing * j));
        buildTractor();
    }
    ~BareWorld() {
        world_.removeAction(vehicle_.get());
        world_.removeRigidBody(chassis_.get());
        world_.removeRigidBody(&ground_);
        for (auto& o : plants_) world_.removeCollisionObject(o.get());
    }
    void step() { world_.stepSimulation(kStep, 0, kStep); }
    btVector3 position() const { return chassis_->getCenterOfMassPosition(); }

private:
    void addPlant(const btVector3& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&plant_);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addCollisionObject(o.get(), kPlants, kChassis);
        plants_.push_back(std::move(o));
    }
    void buildTractor() {
        const btVector3 com(0, -0.35f, -0.1f);
        compound_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.15f, 0) - com), &body_);
        btVector3 inertia;
        compound_.calculateLocalInertia(kMass, inertia);
        chassis_ = std::make_unique<btRigidBody>(kMass, nullptr, &compound_, inertia);
        chassis_->setCenterOfMassTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(kStart.x, kStart.y, kStart.z) + com));
        chassis_->setDamping(0.5f, 0.5f);
        chassis_->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(chassis_.get(), kChassis, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::DefaultFilter);
        raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(&world_);
        btRaycastVehicle::btVehicleTuning tuning;
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_.get(), raycaster_.get());
        vehicle_->setCoordinateSystem(0, 1, 2);
        for (const WheelSpec& w : kWheels) {
            const float travel = w.radius < 0.4f ? 0.3f : 0.25f;
            btWheelInfo& info = vehicle_->addWheel(btVector3(w.x, w.y, w.z) - com, btVector3(0, -1, 0),
                                                   btVector3(-1, 0, 0), travel, w.radius, tuning, w.z > 0);
            info.m_suspensionStiffness = w.spring / kMass;
            info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = w.damper / kMass;
            info.m_maxSuspensionTravelCm = travel * 100;
            info.m_maxSuspensionForce = BT_LARGE_FLOAT;
        }
        vehicle_->setSteeringValue(btRadians(kSteer), 0);
        vehicle_->setSteeringValue(btRadians(kSteer), 1);
        vehicle_->applyEngineForce(kTorque / 0.75f, 2);
        vehicle_->applyEngineForce(kTorque / 0.75f, 3);
        world_.addAction(vehicle_.get());
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btStaticPlaneShape plane_{btVector3(0, 1, 0), 0};
    btRigidBody ground_{0, nullptr, &plane_};
    btBoxShape plant_{btVector3(kPlantSize / 2, 0.5f, kPlantSize / 2)};
    std::vector<std::unique_ptr<btCollisionObject>> plants_;
    btBoxShape body_{btVector3(0.7f, 0.35f, 1.5f)};
    btCompoundShape compound_;
    std::unique_ptr<btRigidBody> chassis_;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

void BM_BulletAloneStep(benchmark::State& state) {
    BareWorld world;
    for (int i = 0; i < 250; ++i) world.step();
    for (auto _ : state) world.step();
    state.counters["x"] = world.position().x();
    state.counters["z"] = world.position().z();
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Both worlds, stepped in turns: a block of our steps, then a block of Bullet's, and so on.
void BM_OursAgainstBulletInTurns(benchmark::State& state) {
    constexpr int kBlock = 50;
    OurWorld ours;
    BareWorld bare;
    for (int i = 0; i < 250; ++i) {
        ours.step();
        bare.step();
    }
    std::vector<double> ratios, oursUs, bareUs;
    auto block = [](auto& world) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBlock; ++i) world.step();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kBlock;
    };
    for (auto _ : state) {
        const double a = block(ours), b = block(bare);
        oursUs.push_back(a);
        bareUs.push_back(b);
        ratios.push_back(a / b);
        state.SetIterationTime((a + b) * kBlock / 1e6);
    }
    state.counters["ours_us"] = medianOf(oursUs);
    state.counters["bullet_us"] = medianOf(bareUs);
    state.counters["ratio"] = medianOf(ratios);
    std::printf(
        "median step in turns: ours %.1f us, Bullet alone %.1f us, median ratio of the pairs %.2f (goal: at most 1.30; "
        "ours at most 100 us)\n",
        medianOf(oursUs), medianOf(bareUs), medianOf(ratios));
}

}  // namespace

BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletAloneStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursAgainstBulletInTurns)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
