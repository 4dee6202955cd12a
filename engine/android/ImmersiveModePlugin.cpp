/*
 * Registers the immersive-mode class with the Java bridge and records what is asked of it. The
 * handlers share this object's flags and counters and hold its address, so it must stay in place
 * while the bridge can call them. Enabling sets the flag that a later restore reads.
 */
#include "engine/android/ImmersiveModePlugin.h"

#include "engine/android/JavaBridge.h"
#include "engine/android/JavaError.h"

namespace furrow {

ImmersiveModePlugin::ImmersiveModePlugin(JavaBridge& bridge, std::function<void(bool)> fullscreen, bool withInstance)
    : fullscreen_(std::move(fullscreen)) {
    if (withInstance) {
        instance_ = std::make_shared<JavaObject>(kName);
        instance_->define("EnableImmersiveMode", [this](const JavaArgs& args) -> JavaValue {
            // Checked first, so a call without an activity throws before it is counted or changes
            // state.
            requireActivity(args, "EnableImmersiveMode");
            ++enableCalls_;
            immersive_ = true;
            if (fullscreen_) fullscreen_(true);
            return {};
        });
    }
    JavaBridge::ClassDefinition main;
    main.statics["instance"] = [this](const JavaArgs&) -> JavaValue { return instance_; };
    main.statics["ImmersiveModeFromCache"] = [this](const JavaArgs& args) -> JavaValue {
        requireActivity(args, "ImmersiveModeFromCache");
        ++restoreCalls_;
        // A restore before the first enable is counted but leaves the window alone.
        if (immersive_ && fullscreen_) fullscreen_(true);
        return {};
    };
    main.statics["EnableAppPin"] = [this](const JavaArgs& args) -> JavaValue {
        requireActivity(args, "EnableAppPin");
        pinned_ = true;
        return {};
    };
    main.statics["DisableAppPin"] = [this](const JavaArgs& args) -> JavaValue {
        requireActivity(args, "DisableAppPin");
        pinned_ = false;
        return {};
    };
    bridge.define(kName, std::move(main));
}

void ImmersiveModePlugin::requireActivity(const JavaArgs& args, const char* method) const {
    // objectOf gives null for other kinds of value, so a string or number is refused just like a
    // missing argument.
    if (args.empty() || !objectOf(args[0]))
        throw JavaError(std::string("java.lang.NullPointerException: ") + method + " needs the activity");
}

}  // namespace furrow
