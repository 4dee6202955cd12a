/*
 * Fetches the activity and a plug-in object over the Java bridge, keeps both in fields and calls
 * the plug-in through them. HideNavigationBar has to succeed first: the focus, pin and unpin
 * methods do nothing while javaObj is empty. The static `created` flag is shared by all instances
 * and decides which one persists.
 */
#include "game/menus/ImmersiveModeEnabler.h"

#include "engine/android/JavaBridge.h"
#include "engine/android/PlayerClass.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "game/platform/GameServices.h"

namespace furrow {

void ImmersiveModeEnabler::describe(ComponentRegistry& registry) {
    registry.add<ImmersiveModeEnabler>("ImmersiveModeEnabler")
        .operation("PinThisApp", &ImmersiveModeEnabler::PinThisApp)
        .operation("UnPinThisApp", &ImmersiveModeEnabler::UnPinThisApp)
        .field("paused", &ImmersiveModeEnabler::paused);
}

bool ImmersiveModeEnabler::created = false;

JavaBridge& ImmersiveModeEnabler::bridge() const { return services(*this).android; }

void ImmersiveModeEnabler::awake() {
    // On a development host this is skipped, so javaObj is not filled here and the later plug-in
    // calls stay idle.
    if (!services(*this).platform.isDevelopmentHost()) HideNavigationBar();
    if (created) {
        services(*this).objects.destroy(gameObject());
        return;
    }
    gameObject().markPersistent();
    created = true;
}

void ImmersiveModeEnabler::HideNavigationBar() {
    // Declared before `release`, so that reverse destruction order gives the handle back while the
    // lock is still held.
    const std::lock_guard<std::mutex> hold(lock_);
    JavaBridge& java = bridge();
    // On every way out, the class handle goes back before the lock does.
    struct Release {
        JavaClass& handle;
        // Works through a reference, so it releases whatever javaClass holds on exit, including
        // the plug-in class opened after this guard was set up.
        ~Release() { handle.release(); }
    } release{javaClass};
    javaClass = java.openClass(PlayerClass::kName);
    ovantActivity = objectOf(java.getStatic(javaClass, PlayerClass::kActivityField));
    javaClass.release();
    // The activity is both the argument of the plug-in calls and the object they are posted
    // through, so nothing can follow without it.
    if (!ovantActivity) return;
    javaClass = java.openClass(kPluginClass);
    javaObj = objectOf(java.callStatic(javaClass, "instance"));
    if (javaObj) postToUiThread("EnableImmersiveMode", true);
}

void ImmersiveModeEnabler::postToUiThread(const char* method, bool onInstance) {
    JavaBridge& java = bridge();
    // The runnable reads the fields when it runs, not as they are now.
    JavaRunnable run = [this, &java, method, onInstance] {
        if (onInstance) {
            java.call(javaObj, method, {ovantActivity});
        } else {
            java.callStatic(javaObj, method, {ovantActivity});
        }
    };
    java.call(ovantActivity, "runOnUiThread", {run});
}

void ImmersiveModeEnabler::onApplicationFocus(bool focus) {
    // If focus arrives while `paused` is still true, nothing is posted, and clearing the flag
    // later does not make up for it.
    if (focus && javaObj && !paused) postToUiThread("ImmersiveModeFromCache", false);
}

void ImmersiveModeEnabler::PinThisApp() {
    // Runs directly on the calling thread, unlike the immersive-mode calls, which are posted.
    if (javaObj) bridge().callStatic(javaObj, "EnableAppPin", {ovantActivity});
}

void ImmersiveModeEnabler::UnPinThisApp() {
    if (javaObj) bridge().callStatic(javaObj, "DisableAppPin", {ovantActivity});
}

}  // namespace furrow
