#pragma once
#include "engine/android/JavaBridge.h"
#include "engine/core/EngineSystem.h"

namespace furrow {

// The bridge's "UI thread" in the frame loop: what was posted to it runs as the next frame
// opens, on the game thread, in the order posted.
class JavaUiThread final : public EngineSystem {
public:
    explicit JavaUiThread(JavaBridge& bridge) : bridge_(bridge) {}
    void takeInput() override { bridge_.runUiThread(); }

private:
    JavaBridge& bridge_;
};

}  // namespace furrow
