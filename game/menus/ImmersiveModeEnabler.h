#pragma once
#include <mutex>

#include "engine/android/JavaClass.h"
#include "engine/android/JavaValue.h"
#include "engine/core/Component.h"

namespace furrow {

class JavaBridge;

// Hides the phone's navigation bar through the immersive-mode plug-in, restores it when the
// app comes back into focus, and pins or unpins the app on request. The first instance lives
// for the whole run; a later copy asks for immersive mode once more and removes itself.
class ImmersiveModeEnabler : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr const char* kPluginClass = "com.vantrel.androidimmersivemode.Main";

    JavaObjectRef ovantActivity;
    JavaObjectRef javaObj;
    JavaClass javaClass;
    bool paused = false;
    static bool created;

    void HideNavigationBar();
    void PinThisApp();
    void UnPinThisApp();

    void awake() override;
    void onApplicationPause(bool pause) override { paused = pause; }
    void onApplicationFocus(bool focus) override;

private:
    JavaBridge& bridge() const;
    // Posts `method` of the plug-in, called with the activity, to the Android UI thread.
    void postToUiThread(const char* method, bool onInstance);

    std::mutex lock_;
};

}  // namespace furrow
