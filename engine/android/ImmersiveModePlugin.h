#pragma once
#include <functional>

#include "engine/android/JavaValue.h"

namespace furrow {

class JavaBridge;

// The desktop build of the immersive-mode plug-in "com.vantrel.androidimmersivemode.Main":
// immersive mode becomes borderless full screen where a window is given (`fullscreen`), and is
// in any case recorded, as is app pinning. Operations, by name:
//   static "instance" -> the plug-in's object;
//   "EnableImmersiveMode"(activity) on that object;
//   static "ImmersiveModeFromCache"(activity): immersive again if it was enabled;
//   static "EnableAppPin"(activity), static "DisableAppPin"(activity).
class ImmersiveModePlugin {
public:
    static constexpr const char* kName = "com.vantrel.androidimmersivemode.Main";

    // `withInstance` false makes "instance" answer null.
    ImmersiveModePlugin(JavaBridge& bridge, std::function<void(bool)> fullscreen = {}, bool withInstance = true);

    bool immersive() const { return immersive_; }
    bool pinned() const { return pinned_; }
    int enableCalls() const { return enableCalls_; }
    int restoreCalls() const { return restoreCalls_; }
    const JavaObjectRef& instance() const { return instance_; }

private:
    void requireActivity(const JavaArgs& args, const char* method) const;

    std::function<void(bool)> fullscreen_;
    JavaObjectRef instance_;
    bool immersive_ = false;
    bool pinned_ = false;
    int enableCalls_ = 0;
    int restoreCalls_ = 0;
};

}  // namespace furrow
