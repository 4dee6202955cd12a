/*
 * Registers the player class and its activity, whose one method queues a runnable on the bridge
 * instead of running it at once.
 */
#include "engine/android/PlayerClass.h"

#include "engine/android/JavaBridge.h"
#include "engine/android/JavaError.h"

namespace furrow {

void PlayerClass::define(JavaBridge& bridge, bool withActivity) {
    JavaBridge::ClassDefinition player;
    if (withActivity) {
        auto activity = std::make_shared<JavaObject>(kActivityClass);
        // The lambda keeps a reference to the bridge, so the activity must not be called once the
        // bridge is gone.
        activity->define("runOnUiThread", [&bridge](const JavaArgs& args) -> JavaValue {
            const JavaRunnable* r = args.empty() ? nullptr : std::get_if<JavaRunnable>(&args[0]);
            if (!r) throw JavaError("runOnUiThread takes a runnable");
            bridge.postToUiThread(*r);
            return {};
        });
        player.fields[kActivityField] = activity;
    } else {
        player.fields[kActivityField] = JavaValue{};
    }
    bridge.define(kName, std::move(player));
    // Registered empty so that the name resolves: a static call through the activity then fails on
    // the method, not the class.
    bridge.define(kActivityClass, {});
}

}  // namespace furrow
