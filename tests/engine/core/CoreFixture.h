/*
 * Gives engine tests a component that records its hooks and a fixture that owns a temporary
 * folder, a component registry, a journal and an engine built on them. A test writes scene or
 * prefab JSON into the folder, has the engine load it, and then looks objects up by path or
 * compares the journal. Components reach the journal through a static pointer that the fixture
 * sets on construction and clears on destruction, so one fixture at a time can record.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationCodec.h"
#include "tests/SceneLookup.h"
#include "tests/TestSupport.h"

namespace furrow::test {

// Records every lifecycle call, as "name:hook", into a shared journal.
class Probe : public Component {
public:
    // Components are made by a scene load or by addComponent, neither of which passes them a
    // journal, so it is shared here; null means nothing is recorded.
    static std::vector<std::string>* journal;

    int number = 0;
    float amount = 0.0f;
    bool flag = false;
    std::string text;
    glm::vec3 point{0.0f};
    GameObject* target = nullptr;
    std::vector<Transform*> targets;
    std::vector<OperationBinding> onPoke;
    Probe* peer = nullptr;
    // Registered as a runtime field: it can be read back, but a scene that sets it is refused.
    int pokes = 0;

    void poke() { ++pokes; }
    void pokeBy(int n) { pokes += n; }

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void fixedUpdate() override { note("fixed"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoadFailed(const std::string& scene) override { note(("load failed " + scene).c_str()); }

private:
    void note(const char* hook) {
        // The entry holds the object's name, not the component's, so two Probes on one object
        // could not be told apart.
        if (journal) journal->push_back(gameObject().name() + ":" + hook);
    }
};

// An engine over a scenes folder of the test's own, with the Probe component registered.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        // These names are the keys that scene JSON uses; renaming one breaks the scenes and the
        // expected error texts in the tests.
        registry.add<Probe>("Probe")
            .field("number", &Probe::number)
            .field("amount", &Probe::amount)
            .field("flag", &Probe::flag)
            .field("text", &Probe::text)
            .field("point", &Probe::point)
            .field("target", &Probe::target)
            .field("targets", &Probe::targets)
            .field("onPoke", &Probe::onPoke)
            .field("peer", &Probe::peer)
            .runtime("pokes", &Probe::pokes)
            .operation("poke", &Probe::poke)
            .operation("pokeBy", &Probe::pokeBy);
        engine = std::make_unique<Engine>(registry, Platform{}, dir.path());
        Probe::journal = &journal;
    }
    ~CoreFixture() override {
        // The engine goes while the journal pointer is still set, because its destruction calls
        // the disable and destroy hooks, which write there.
        engine.reset();
        Probe::journal = nullptr;
    }

    void scene(const std::string& name, const std::string& json) { writeFile(dir / (name + ".json"), json); }
    void prefab(const std::string& name, const std::string& json) {
        writeFile(dir / "prefabs" / (name + ".json"), json);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    GameObject& path(const std::string& p) { return objectAt(engine->world(), p); }
    Probe& probe(const std::string& p) { return componentAt<Probe>(engine->world(), p); }

    TempDir dir;
    ComponentRegistry registry;
    std::vector<std::string> journal;
    std::unique_ptr<Engine> engine;
};

// Inline, so that several test sources can include this header without defining the pointer twice.
inline std::vector<std::string>* Probe::journal = nullptr;

}  // namespace furrow::test
