#pragma once
#include "engine/android/JavaValue.h"

namespace furrow {

class JavaBridge;

// The engine's player class on the Java side, holding the current activity in its static
// field "currentActivity". The activity's "runOnUiThread" takes a runnable and posts it to the
// bridge's UI thread.
class PlayerClass {
public:
    static constexpr const char* kName = "org.furrow.engine.FurrowPlayer";
    static constexpr const char* kActivityField = "currentActivity";
    static constexpr const char* kActivityClass = "org.furrow.engine.FurrowActivity";

    // Defines the class with an activity, or with none (a null "currentActivity").
    static void define(JavaBridge& bridge, bool withActivity = true);
};

}  // namespace furrow
