/*
 * Checks the component that asks an Android plug-in for immersive mode and keeps a single instance
 * of itself across scene loads. The static flag created tells a loaded copy whether an instance
 * already exists. The immersive request is posted to the UI thread, so the plug-in's counters move
 * only after a frame, while pinning takes effect inside the call. Several tests also check that no
 * Java handle stays open.
 */
#include <gtest/gtest.h>

#include "engine/android/ImmersiveModePlugin.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/PlayerClass.h"
#include "game/menus/ImmersiveModeEnabler.h"
#include "tests/game/GameFixture.h"

namespace furrow {
namespace {

class ImmersiveModeEnablerTest : public test::GameFixture {
protected:
    // The default lets TEST_F use this class as the phone fixture, while the desktop one passes
    // its own platform.
    explicit ImmersiveModeEnablerTest(PlatformKind platform = PlatformKind::Phone) : GameFixture(false, platform) {
        ImmersiveModeEnabler::created = false;
        for (const char* name : {"One", "Two"})
            scene(name, R"({"objects": [{"name": "Immersive", "components": [{"type": "ImmersiveModeEnabler"}]}]})");
    }
    // The flag is static and outlives the engine; left set, it would make the first instance of a
    // later test look like a duplicate.
    ~ImmersiveModeEnablerTest() override { ImmersiveModeEnabler::created = false; }

    std::vector<ImmersiveModeEnabler*> enablers() {
        std::vector<ImmersiveModeEnabler*> out;
        // A duplicate can still be in the world while its destruction is pending, so such objects
        // are left out.
        for (GameObject* r : engine->world().roots())
            if (auto* e = r->getComponent<ImmersiveModeEnabler>(); e && !r->destroyPending()) out.push_back(e);
        return out;
    }
    ImmersiveModePlugin& plugin() { return engine->get<ImmersiveModePlugin>(); }
    JavaBridge& bridge() { return engine->get<JavaBridge>(); }
};

TEST_F(ImmersiveModeEnablerTest, OneInstanceSurvivesAndEveryLoadAsksAgain) {
    load("One");
    ImmersiveModeEnabler* first = enablers().at(0);
    EXPECT_EQ(plugin().enableCalls(), 0) << "the call waits for the UI thread";
    frames(1);
    EXPECT_EQ(plugin().enableCalls(), 1);
    EXPECT_TRUE(plugin().immersive());
    EXPECT_TRUE(first->gameObject().persistent());
    engine->scenes().load("Two");
    // Enough frames for the load, the copy's own request and its removal.
    frames(3);
    EXPECT_EQ(plugin().enableCalls(), 2) << "the second scene's copy asks once more before it goes";
    EXPECT_EQ(enablers(), (std::vector<ImmersiveModeEnabler*>{first}));
    EXPECT_EQ(bridge().openHandles(), 0) << "every class handle went back";
}

TEST_F(ImmersiveModeEnablerTest, FocusRestoresImmersiveModeUnlessPaused) {
    load("One");
    frames(1);
    engine->applicationFocus(true);
    frames(1);
    EXPECT_EQ(plugin().restoreCalls(), 1);
    engine->applicationPause(true);
    engine->applicationFocus(true);
    frames(1);
    EXPECT_EQ(plugin().restoreCalls(), 1) << "focus that returns while paused is ignored";
    // The pause is lifted first, so that only the loss of focus can explain the unchanged count.
    engine->applicationPause(false);
    engine->applicationFocus(false);
    frames(1);
    EXPECT_EQ(plugin().restoreCalls(), 1) << "losing focus does nothing";
}

TEST_F(ImmersiveModeEnablerTest, PinningRunsAtOnceOnTheGameThread) {
    load("One");
    ImmersiveModeEnabler* e = enablers().at(0);
    e->PinThisApp();
    EXPECT_TRUE(plugin().pinned());
    e->UnPinThisApp();
    EXPECT_FALSE(plugin().pinned());
    // No frame has run since the load, so its request is still waiting; a posted pin or unpin
    // would have raised the count.
    EXPECT_EQ(bridge().pendingOnUiThread(), 1u) << "only the immersive request was posted";
}

TEST_F(ImmersiveModeEnablerTest, WithoutAnActivityNothingFurtherHappens) {
    // Has to come before the load, because the component looks for the activity as it starts.
    PlayerClass::define(bridge(), false);
    load("One");
    frames(1);
    ImmersiveModeEnabler* e = enablers().at(0);
    EXPECT_EQ(e->ovantActivity, nullptr);
    EXPECT_EQ(e->javaObj, nullptr);
    EXPECT_EQ(plugin().enableCalls(), 0);
    EXPECT_EQ(bridge().openHandles(), 0);
    EXPECT_TRUE(e->gameObject().persistent()) << "it still becomes the one instance";
}

TEST_F(ImmersiveModeEnablerTest, APlugInWithoutInstanceLeavesFocusAndPinningIdle) {
    // Shares the bridge and is set up before the load, so the component finds an activity but gets
    // no plug-in object from it. The checks below read this plug-in, not the fixture's.
    ImmersiveModePlugin empty(bridge(), {}, false);
    load("One");
    frames(1);
    ImmersiveModeEnabler* e = enablers().at(0);
    EXPECT_NE(e->ovantActivity, nullptr);
    EXPECT_EQ(e->javaObj, nullptr);
    engine->applicationFocus(true);
    e->PinThisApp();
    frames(1);
    EXPECT_EQ(empty.restoreCalls(), 0);
    EXPECT_FALSE(empty.pinned());
    EXPECT_EQ(bridge().openHandles(), 0);
}

class DesktopImmersiveModeTest : public ImmersiveModeEnablerTest {
protected:
    DesktopImmersiveModeTest() : ImmersiveModeEnablerTest(PlatformKind::Desktop) {}
};

TEST_F(DesktopImmersiveModeTest, TheDevelopmentHostKeepsItsWindowButStillKeepsOneInstance) {
    load("One");
    frames(1);
    engine->scenes().load("Two");
    frames(2);
    // Two copies have been loaded by now, and neither may ask on this platform.
    EXPECT_EQ(plugin().enableCalls(), 0);
    EXPECT_EQ(enablers().size(), 1u);
}

}  // namespace
}  // namespace furrow
