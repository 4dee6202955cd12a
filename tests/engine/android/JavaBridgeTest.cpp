#include <gtest/gtest.h>

#include "engine/android/ImmersiveModePlugin.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/JavaError.h"
#include "engine/android/JavaUiThread.h"
#include "engine/android/PlayerClass.h"

namespace furrow {
namespace {

TEST(JavaBridgeTest, StaticsFieldsAndMethodsAreFoundByName) {
    JavaBridge bridge;
    JavaBridge::ClassDefinition d;
    d.statics["twice"] = [](const JavaArgs& a) -> JavaValue { return std::get<int>(a.at(0)) * 2; };
    d.fields["name"] = std::string("field");
    bridge.define("org.example.Thing", d);
    {
        JavaClass thing = bridge.openClass("org.example.Thing");
        EXPECT_EQ(bridge.openHandles(), 1);
        EXPECT_EQ(std::get<int>(bridge.callStatic(thing, "twice", {21})), 42);
        EXPECT_EQ(std::get<std::string>(bridge.getStatic(thing, "name")), "field");
        EXPECT_THROW(bridge.callStatic(thing, "thrice"), JavaError);
        EXPECT_THROW(bridge.getStatic(thing, "other"), JavaError);
        // Released by hand before the scope ends. The count is read again after the scope, so the
        // handle's destructor must not lower it a second time, and the failed open must not raise
        // it.
        thing.release();
        EXPECT_EQ(bridge.openHandles(), 0);
        EXPECT_THROW(bridge.callStatic(thing, "twice", {1}), JavaError) << "a released handle is no use";
    }
    EXPECT_THROW(bridge.openClass("org.example.Missing"), JavaError);
    EXPECT_EQ(bridge.openHandles(), 0);
}

TEST(JavaBridgeTest, RunOnUiThreadRunsLaterInOrder) {
    JavaBridge bridge;
    PlayerClass::define(bridge);
    JavaObjectRef activity;
    {
        const JavaClass player = bridge.openClass(PlayerClass::kName);
        // The activity reference outlives the class handle, which closes at the end of this scope.
        activity = objectOf(bridge.getStatic(player, PlayerClass::kActivityField));
    }
    ASSERT_TRUE(activity);
    std::vector<int> ran;
    // The first runnable posts the third while it runs. The second was already waiting by then, so
    // the order is 1, 2 and, a turn later, 3.
    bridge.call(activity, "runOnUiThread", {JavaRunnable([&] {
                    ran.push_back(1);
                    bridge.call(activity, "runOnUiThread", {JavaRunnable([&] { ran.push_back(3); })});
                })});
    bridge.call(activity, "runOnUiThread", {JavaRunnable([&] { ran.push_back(2); })});
    EXPECT_TRUE(ran.empty()) << "nothing runs at the call";
    JavaUiThread uiThread(bridge);
    uiThread.takeInput();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    uiThread.takeInput();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "what a runnable posts waits for the next turn";
    EXPECT_THROW(bridge.call(activity, "runOnUiThread", {}), JavaError);
}

TEST(JavaBridgeTest, ThePlugInRecordsImmersiveModeAndPinning) {
    JavaBridge bridge;
    PlayerClass::define(bridge);
    std::vector<bool> fullscreen;
    ImmersiveModePlugin plugin(bridge, [&](bool on) { fullscreen.push_back(on); });
    const JavaClass main = bridge.openClass(ImmersiveModePlugin::kName);
    const JavaObjectRef instance = objectOf(bridge.callStatic(main, "instance"));
    ASSERT_EQ(instance, plugin.instance());
    const JavaObjectRef activity = std::make_shared<JavaObject>(PlayerClass::kActivityClass);
    // Restores the mode only once it has been enabled: this call does nothing, while the one after
    // EnableImmersiveMode reports true again, which makes the two entries below.
    bridge.callStatic(instance, "ImmersiveModeFromCache", {activity});
    EXPECT_TRUE(fullscreen.empty()) << "nothing cached yet";
    bridge.call(instance, "EnableImmersiveMode", {activity});
    EXPECT_TRUE(plugin.immersive());
    bridge.callStatic(instance, "ImmersiveModeFromCache", {activity});
    EXPECT_EQ(fullscreen, (std::vector<bool>{true, true}));
    bridge.callStatic(instance, "EnableAppPin", {activity});
    EXPECT_TRUE(plugin.pinned());
    bridge.callStatic(instance, "DisableAppPin", {activity});
    EXPECT_FALSE(plugin.pinned());
    EXPECT_THROW(bridge.call(instance, "EnableImmersiveMode", {JavaValue{}}), JavaError) << "the activity is required";
}

TEST(JavaBridgeTest, APlugInWithoutInstanceAnswersNull) {
    JavaBridge bridge;
    // The last argument leaves the plug-in without an instance. Its class is still defined and can
    // be opened, so callers meet a null and not an error.
    ImmersiveModePlugin plugin(bridge, {}, false);
    const JavaClass main = bridge.openClass(ImmersiveModePlugin::kName);
    EXPECT_EQ(objectOf(bridge.callStatic(main, "instance")), nullptr);
}

}  // namespace
}  // namespace furrow
