#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ComponentCatalog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/SceneLookup.h"
#include "tests/TestSupport.h"

namespace furrow::test {

// Records the trigger reports its object hears, as "object:enter:other" or "object:leave:other".
class TriggerLog : public Component {
public:
    static std::vector<std::string>* journal;
    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerExit(Collider& other) override { note("leave", other); }

private:
    void note(const char* what, Collider& other) {
        if (journal) journal->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
};
inline std::vector<std::string>* TriggerLog::journal = nullptr;

// An engine with the real physics world over a scenes folder of the test's own. Frames run at
// 50 per second unless a test asks otherwise, one physics step each.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        registerEngineComponents(registry);
        registry.add<TriggerLog>("TriggerLog");
        engine = std::make_unique<Engine>(registry, Platform{}, dir.path());
        physics = std::make_unique<PhysicsWorld>(*engine);
        engine->provide(*physics);
        engine->setFrameOrder({.fixedStep = {physics.get()}});
        TriggerLog::journal = &journal;
    }
    ~PhysicsFixture() override {
        engine.reset();  // the scene leaves the world before the world goes
        physics.reset();
        TriggerLog::journal = nullptr;
    }

    // Each load gets a scene file of its own: the loader keeps the files it has read.
    void load(const std::string& objects) {
        const std::string name = "Test" + std::to_string(++loads_);
        writeFile(dir / (name + ".json"), R"({"objects": [)" + objects + "]}");
        engine->scenes().loadNow(name);
    }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    void seconds(float s, float dt = 0.02f) { frames(static_cast<int>(s / dt + 0.5f), dt); }
    GameObject& object(const std::string& p) { return objectAt(engine->world(), p); }
    template <class T>
    T& component(const std::string& p) {
        return componentAt<T>(engine->world(), p);
    }
    glm::vec3 position(const std::string& p) { return object(p).transform().position(); }

    TempDir dir;
    ComponentRegistry registry;
    std::vector<std::string> journal;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsWorld> physics;

private:
    int loads_ = 0;
};

// A four-wheeled test vehicle of 1000 kg with its root 0.8 above y = 0 when placed (it settles a
// little), front wheels at +z: FL, FR, RL, RR under "Wheels", with the given extra WheelCollider
// fields. Its centre of mass lies a little behind the middle, so it stands on any three wheels.
// `components` (comma-separated) follow its body; `children` (each followed by a comma) come before
// its own, so they take the first child indices.
inline std::string testVehicle(const std::string& name, glm::vec3 at, const std::string& wheelFields = "",
                               const std::string& components = "", const std::string& children = "") {
    auto wheel = [&](const char* n, float x, float z) {
        return std::string(R"({"name": ")") + n + R"(", "position": [)" + std::to_string(x) + ", -0.15, " +
               std::to_string(z) +
               R"(], "components": [{"type": "WheelCollider", "radius": 0.4, "suspensionDistance": 0.3, "spring": 25000, "damper": 2500)" +
               wheelFields + "}]}";
    };
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
           std::to_string(at.z) +
           R"(], "components": [{"type": "RigidBody", "mass": 1000, "angularDrag": 0.5, "centerOfMass": [0, -0.3, -0.3]})" +
           (components.empty() ? "" : "," + components) + R"(],
        "children": [)" +
           children + R"(
          {"name": "Body", "components": [{"type": "BoxCollider", "size": [1.6, 0.6, 3.6]}]},
          {"name": "Wheels", "children": [)" +
           wheel("FL", -0.8f, 1.3f) + "," + wheel("FR", 0.8f, 1.3f) + "," + wheel("RL", -0.8f, -1.3f) + "," +
           wheel("RR", 0.8f, -1.3f) + "]}]}";
}

inline const char* kFlatGround = R"({"name": "Ground", "components": [{"type": "GroundCollider"}]})";

}  // namespace furrow::test
