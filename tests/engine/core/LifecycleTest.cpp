/*
 * Pins down when and in what order the engine calls component hooks and system phases, and what a
 * scene change, a destroy or a disable does to them. Most tests load a small scene or make objects
 * directly, run some frames and compare the journal the hooks have written. Since the journal goes
 * on growing, a test empties it with take() before the part it wants to see alone. Frames last
 * 1/60 s and physics steps 0.02 s, so the number of steps in a frame varies.
 */
#include <algorithm>

#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

using Journal = std::vector<std::string>;

// The Farm scene has an active A and an inactive B whose child C is active in itself, so that an
// object's own state and its state in the hierarchy can be told apart.
class LifecycleTest : public CoreFixture {
protected:
    void SetUp() override {
        scene("Farm", R"({"objects": [
            {"name": "A", "components": [{"type": "Probe"}]},
            {"name": "B", "active": false, "components": [{"type": "Probe"}],
             "children": [{"name": "C", "components": [{"type": "Probe"}]}]}
        ]})");
        scene("Other", R"({"objects": [{"name": "D", "components": [{"type": "Probe"}]}]})");
    }
    // Swapping leaves the shared journal empty but in place, so pointers and references to it stay
    // valid.
    Journal take() {
        Journal j;
        j.swap(journal);
        return j;
    }
    static long count(const Journal& j, const std::string& entry) { return std::count(j.begin(), j.end(), entry); }
};

TEST_F(LifecycleTest, ActiveObjectsWakeOnLoadAndStartBeforeTheirFirstFrame) {
    engine->scenes().loadNow("Farm");
    // B is inactive and C sits below it, so neither wakes; start is not part of loading either.
    EXPECT_EQ(take(), (Journal{"A:awake", "A:enable"}));
    frames(1);
    // 1/60 s holds no physics step yet; start comes before update, late after update.
    EXPECT_EQ(take(), (Journal{"A:start", "A:update", "A:late"}));
    frames(59);
    const Journal j = take();
    EXPECT_EQ(count(j, "A:update"), 59);
    EXPECT_EQ(count(j, "A:fixed"), 50);  // one second of 0.02 s steps
    EXPECT_EQ(count(j, "A:start"), 0);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenActivatedAndTheirChildrenWithThem) {
    engine->scenes().loadNow("Farm");
    frames(1);
    take();
    path("B").setActive(true);
    // Each object is woken and enabled before its child's turn comes.
    EXPECT_EQ(take(), (Journal{"B:awake", "B:enable", "C:awake", "C:enable"}));
    frames(1);
    const Journal j = take();
    EXPECT_EQ(count(j, "B:start"), 1);
    EXPECT_EQ(count(j, "C:start"), 1);
    path("B").setActive(false);
    EXPECT_EQ(take(), (Journal{"B:disable", "C:disable"}));
    EXPECT_FALSE(path("B/C").activeInHierarchy());
    // Switching the parent off leaves the child's own flag alone, which is why C can come back
    // together with B.
    EXPECT_TRUE(path("B/C").activeSelf());
    frames(1);
    EXPECT_EQ(count(take(), "C:update"), 0);
}

TEST_F(LifecycleTest, DisabledComponentsGetNoFrameCallbacks) {
    engine->scenes().loadNow("Farm");
    Probe& a = probe("A");
    // Switched off before its first frame, so its start is still owed and comes in the first frame
    // after it is enabled again.
    a.setEnabled(false);
    frames(3);
    EXPECT_EQ(take(), (Journal{"A:awake", "A:enable", "A:disable"}));
    a.setEnabled(true);
    frames(1);
    Journal j = take();
    // A physics step may fall in this frame, depending on the time the earlier frames have added
    // up; it is not what is tested here.
    std::erase(j, "A:fixed");
    EXPECT_EQ(j, (Journal{"A:enable", "A:start", "A:update", "A:late"}));
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrame) {
    engine->scenes().loadNow("Farm");
    frames(1);
    take();
    const size_t objects = engine->world().objectCount();
    engine->world().destroy(path("A"));
    // Still there for the rest of the frame, but no longer found.
    EXPECT_EQ(engine->world().objectCount(), objects);
    // The object is hidden from lookups as soon as destroy() returns, although its memory and its
    // destroy hook wait for the end of the frame.
    EXPECT_EQ(engine->world().findPath("A"), nullptr);
    EXPECT_TRUE(take().empty());
    frames(1);
    EXPECT_EQ(engine->world().objectCount(), objects - 1);
    const Journal j = take();
    // Only the last entry is checked, so the test leaves open which other hooks A gets in its
    // final frame.
    EXPECT_EQ(j.back(), "A:destroy");
}

TEST_F(LifecycleTest, SceneLoadReplacesEverythingButPersistentObjects) {
    engine->scenes().loadNow("Farm");
    path("A").markPersistent();
    // Unlike loadNow(), whose result is checked straight after the call, load() is followed by a
    // frame in which the change takes place.
    engine->scenes().load("Other");
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Other");
    EXPECT_NE(engine->world().findPath("A"), nullptr);
    EXPECT_EQ(engine->world().findPath("B"), nullptr);
    EXPECT_NE(engine->world().findPath("D"), nullptr);
}

TEST_F(LifecycleTest, ALoadOfASceneThatIsNotThereKeepsTheCurrentOneAndSaysSo) {
    engine->scenes().loadNow("Other");
    // With load() a missing scene is reported and play goes on, where loadNow() would throw a
    // SceneError.
    engine->scenes().load("Level22");
    frames(1);
    EXPECT_EQ(engine->scenes().current(), "Other");
    EXPECT_NE(engine->world().findPath("D"), nullptr);
    EXPECT_TRUE(engine->log().seen("there is no scene \"Level22\"; staying in Other"));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNextFrame) {
    engine->scenes().loadNow("Other");
    frames(1);
    take();
    GameObject& e = engine->world().createObject("E");
    e.addComponent<Probe>();
    // Waking and enabling happen inside addComponent(), while start waits for the next frame.
    EXPECT_EQ(take(), (Journal{"E:awake", "E:enable"}));
    frames(1);
    const Journal j = take();
    EXPECT_EQ(count(j, "E:start"), 1);
    EXPECT_EQ(std::find(j.begin(), j.end(), "E:start") < std::find(j.begin(), j.end(), "E:update"), true);
}

// Switches other components on or off in its update.
class Switch : public Component {
public:
    std::vector<Probe*> targets;
    bool on = true;
    void update() override {
        // Written without a null check, so this component needs a living CoreFixture.
        Probe::journal->push_back("Switch:update");
        for (Probe* p : targets) p->setEnabled(on);
    }
};

// The frame's passes go in the making order; a component switched back on during the update
// pass is updated in that pass if it comes after the one that switched it, else next frame.
TEST_F(LifecycleTest, ComponentsSwitchedOnInAPassJoinItInTheirPlace) {
    World& world = engine->world();
    Probe& early = world.createObject("Early").addComponent<Probe>();
    Switch& flip = world.createObject("Switch").addComponent<Switch>();
    Probe& late = world.createObject("Late").addComponent<Probe>();
    // Late stands before Early here, against the making order, so the journal shows that the
    // enable and disable hooks follow the calls and not the pass.
    flip.targets = {&late, &early};
    // Runs one frame and drops the physics entries, as 0.02 s steps do not fall evenly on 1/60 s
    // frames.
    auto frame = [&] {
        frames(1);
        Journal j = take();
        std::erase_if(j, [](const std::string& entry) { return entry.ends_with(":fixed"); });
        return j;
    };
    // Uses up the awake, enable and start entries, so that the frames below show the passes alone.
    frame();
    flip.on = false;
    // Late is switched off before its turn and gets no update; Early already had its own, but
    // neither takes part in the late pass.
    EXPECT_EQ(frame(), (Journal{"Early:update", "Switch:update", "Late:disable", "Early:disable"}));
    EXPECT_EQ(frame(), Journal{"Switch:update"});
    flip.on = true;
    // Early's place in the update pass has gone by, so it joins from the late pass on, while Late
    // still gets both. Neither starts again.
    EXPECT_EQ(frame(),
              (Journal{"Switch:update", "Late:enable", "Early:enable", "Late:update", "Early:late", "Late:late"}));
    EXPECT_EQ(frame(), (Journal{"Early:update", "Switch:update", "Late:update", "Early:late", "Late:late"}));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    engine->scenes().loadNow("Other");
    engine->time().timeScale = 0.0f;
    frames(120);
    const Journal j = take();
    EXPECT_EQ(count(j, "D:fixed"), 0);
    EXPECT_EQ(count(j, "D:update"), 120);
    EXPECT_DOUBLE_EQ(engine->time().time, 0.0);
    // 120 frames of 1/60 s make 2 s; the tolerance allows for rounding in the sum, whereas the
    // scaled time above is exactly zero.
    EXPECT_NEAR(engine->time().unscaledTime, 2.0, 1e-6);
}

// Notes each hook of the frame it is called in, in the same journal as the components.
class PhaseProbe : public EngineSystem {
public:
    // Holds a reference to the journal, which must outlive it. Each hook notes itself, so a call
    // in a phase where the system is not listed would show up.
    PhaseProbe(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void openFrame() override { note("open"); }
    void takeInput() override { note("input"); }
    void fixedStep(float) override { note("step"); }
    void render() override { note("render"); }
    void gui() override { note("gui"); }
    void endFrame() override { note("end"); }
    void closeFrame() override { note("close"); }
    void shutDown() override { note("shut down"); }

private:
    void note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
    std::string name_;
    Journal& journal_;
};

TEST_F(LifecycleTest, EachPhaseRunsItsOwnSystemsInTheirOrderAroundTheWorldsCallbacks) {
    // The engine keeps pointers to these two locals and calls them on shutdown, so it has to be
    // reset before they go out of scope.
    PhaseProbe early("Early", journal), late("Late", journal);
    // The order within a list is the order of the calls: input goes to Late before Early. Early is
    // missing from shutDown and so stays silent there.
    engine->setFrameOrder({.openFrame = {&early},
                           .takeInput = {&late, &early},
                           .fixedStep = {&early},
                           .render = {&late},
                           .gui = {&early, &late},
                           .endFrame = {&late},
                           .closeFrame = {&early, &late},
                           .shutDown = {&late}});
    engine->scenes().loadNow("Other");
    take();
    // A frame as long as one physics step holds exactly one step, which makes the whole journal
    // predictable.
    frames(1, engine->time().fixedDeltaTime);
    EXPECT_EQ(take(),
              (Journal{"Early:open", "Late:input", "Early:input", "D:start", "D:fixed", "Early:step", "D:update",
                       "D:late", "Late:render", "Early:gui", "Late:gui", "Late:end", "Early:close", "Late:close"}))
        << "a system takes no part in a phase it is not listed in";
    engine.reset();
    EXPECT_EQ(take(), (Journal{"D:disable", "D:destroy", "Late:shut down"}))
        << "the systems shut down once the objects are gone";
}

TEST_F(LifecycleTest, FindsActiveObjectsByNameAndTagAndAnyObjectByPath) {
    scene("Tags", R"({"objects": [
        {"name": "Cam", "tag": "CameraTarget", "active": false},
        {"name": "Truck", "children": [{"name": "Cam", "tag": "CameraTarget"}]}
    ]})");
    engine->scenes().loadNow("Tags");
    World& w = engine->world();
    // The first Cam is inactive, so searches by name and tag pass over it and reach the one under
    // Truck.
    EXPECT_EQ(w.find("Cam"), &path("Truck/Cam"));
    EXPECT_EQ(w.findWithTag("CameraTarget"), &path("Truck/Cam"));
    EXPECT_EQ(w.findAllWithTag("CameraTarget").size(), 1u);
    // A path lookup does return the inactive Cam at the root.
    EXPECT_EQ(w.findPath("Cam")->activeSelf(), false);
    // The same search also takes a path with slashes.
    EXPECT_EQ(w.find("Truck/Cam"), &path("Truck/Cam"));
    EXPECT_EQ(w.find("Nothing"), nullptr);
}

}  // namespace
}  // namespace furrow::test
