// One physics step of a level-sized world: a tractor driving circles through a field of 400
// static trigger volumes (wheat plants) on the ground. Measured through our physics layer, and
// the same world built and stepped by Bullet alone; the ratio of the two medians is printed last.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ComponentCatalog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace furrow;

constexpr float kStep = 0.02f;
constexpr int kRows = 20;            // 20 x 20 plants, 2 apart
constexpr float kSpacing = 2.0f;
constexpr float kPlantSize = 0.3f;
constexpr float kMass = 1800.0f;
constexpr float kSteer = 20.0f;      // a circle of about 8 units' radius, inside the field
constexpr float kTorque = 1200.0f;

struct WheelSpec {
    const char* name;
    float x, y, z, radius, spring, damper;
};
// The tractor's wheels (as the game's first tractor has them): four, and two light trailing ones.
// Its body is one box, and a small trigger at the hitch.
const WheelSpec kWheels[] = {
    {"FL", -0.8f, -0.3f, 1.2f, 0.45f, 33634, 2377},   {"FR", 0.8f, -0.3f, 1.2f, 0.45f, 33634, 2377},
    {"RL", -0.95f, 0.0f, -0.9f, 0.75f, 54656, 3863},  {"RR", 0.95f, 0.0f, -0.9f, 0.75f, 54656, 3863},
    {"ML", -0.95f, -0.4f, -1.85f, 0.3f, 400, 40},     {"MR", 0.95f, -0.4f, -1.85f, 0.3f, 400, 40},
};
const glm::vec3 kStart{20.0f, 0.95f, 12.0f};

std::string wheelJson(const WheelSpec& w) {
    char text[400];
    std::snprintf(text, sizeof text,
                  R"({"name": "%s", "position": [%g, %g, %g], "components": [{"type": "WheelCollider", "radius": %g, "suspensionDistance": %g, "spring": %g, "damper": %g}]})",
                  w.name, w.x, w.y, w.z, w.radius, w.radius < 0.4f ? 0.3f : 0.25f, w.spring, w.damper);
    return text;
}

std::filesystem::path writeScene() {
    const auto dir = std::filesystem::temp_directory_path() / "furrow-physics-bench";
    std::filesystem::create_directories(dir);
    std::string wheels;
    for (const WheelSpec& w : kWheels) wheels += (wheels.empty() ? "" : ",") + wheelJson(w);
    std::ofstream(dir / "Bench.json") << R"({"objects": [
        {"name": "Ground", "components": [{"type": "GroundCollider"}]},
        {"name": "Field", "position": [1, 0.5, 1], "children": [
            {"repeat": {"count": [)" << kRows << ", " << kRows << R"(], "step": [[)" << kSpacing << R"(, 0, 0], [0, 0, )" << kSpacing << R"(]]},
             "object": {"name": "plant{n}", "tag": "plants", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [)"
                                    << kPlantSize << ", 1, " << kPlantSize << R"(]}]}}]},
        {"name": "Tractor", "position": [)" << kStart.x << ", " << kStart.y << ", " << kStart.z << R"(],
         "components": [{"type": "RigidBody", "mass": )" << kMass << R"(, "drag": 0.5, "angularDrag": 0.5, "centerOfMass": [0, -0.35, -0.1]}],
         "children": [
            {"name": "Tractor Joint", "position": [0, -0.35, -2], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4, 0.4]}]},
            {"name": "Body", "position": [0, 0.15, 0], "components": [{"type": "BoxCollider", "size": [1.4, 0.7, 3]}]},
            {"name": "Wheels", "children": [)" << wheels << R"(]}]}]})";
    return dir;
}

// Our layer: the scene as the game builds it, stepped by the physics world.
void BM_PhysicsWorldStep(benchmark::State& state) {
    ComponentRegistry registry;
    registerEngineComponents(registry);
    Engine engine(registry, Platform{}, writeScene());
    PhysicsWorld physics(engine);
    engine.provide(physics);
    engine.scenes().loadNow("Bench");
    GameObject& tractor = *engine.world().findPath("Tractor");
    for (const char* w : {"FL", "FR"}) engine.world().findPath(std::string("Tractor/Wheels/") + w)->getComponent<WheelCollider>()->steerAngle = kSteer;
    for (const char* w : {"RL", "RR"}) engine.world().findPath(std::string("Tractor/Wheels/") + w)->getComponent<WheelCollider>()->motorTorque = kTorque;
    for (int i = 0; i < 250; ++i) physics.fixedStep(kStep);  // up to speed, on its circle
    for (auto _ : state) physics.fixedStep(kStep);
    state.counters["touching"] = static_cast<double>(physics.touchingPairs());
    state.counters["x"] = tractor.transform().position().x;
    state.counters["z"] = tractor.transform().position().z;
    engine.world().destroyScene();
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
        world_.addRigidBody(&ground_, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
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
        o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addCollisionObject(o.get(), kPlants, kChassis);
        plants_.push_back(std::move(o));
    }
    void buildTractor() {
        const btVector3 com(0, -0.35f, -0.1f);
        compound_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.15f, 0) - com), &body_);
        btVector3 inertia;
        compound_.calculateLocalInertia(kMass, inertia);
        chassis_ = std::make_unique<btRigidBody>(kMass, nullptr, &compound_, inertia);
        chassis_->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), btVector3(kStart.x, kStart.y, kStart.z) + com));
        chassis_->setDamping(0.5f, 0.5f);
        chassis_->setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(chassis_.get(), kChassis, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::DefaultFilter);
        raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(&world_);
        btRaycastVehicle::btVehicleTuning tuning;
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_.get(), raycaster_.get());
        vehicle_->setCoordinateSystem(0, 1, 2);
        for (const WheelSpec& w : kWheels) {
            const float travel = w.radius < 0.4f ? 0.3f : 0.25f;
            btWheelInfo& info = vehicle_->addWheel(btVector3(w.x, w.y, w.z) - com, btVector3(0, -1, 0), btVector3(-1, 0, 0), travel,
                                                   w.radius, tuning, w.z > 0);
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

// Keeps the medians of the repeated runs, to print their ratio after the usual report.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BulletAloneStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.medians.find("BM_PhysicsWorldStep");
    const auto bare = reporter.medians.find("BM_BulletAloneStep");
    if (ours != reporter.medians.end() && bare != reporter.medians.end())
        std::printf("median step: ours %.1f us, Bullet alone %.1f us, ratio %.2f (goal: at most 1.30; ours at most 100 us)\n",
                    ours->second, bare->second, ours->second / bare->second);
    benchmark::Shutdown();
    return 0;
}
