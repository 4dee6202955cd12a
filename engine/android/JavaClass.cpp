/*
 * Keeps the bridge's count of open class handles in step as handles are made, moved and released.
 */
#include "engine/android/JavaClass.h"

#include "engine/android/JavaBridge.h"

namespace furrow {

JavaClass::JavaClass(JavaBridge& bridge, std::string name) : bridge_(&bridge), name_(std::move(name)) {
    ++bridge.openHandles_;
}

JavaClass::JavaClass(JavaClass&& o) noexcept : bridge_(o.bridge_), name_(std::move(o.name_)) { o.bridge_ = nullptr; }

JavaClass& JavaClass::operator=(JavaClass&& o) noexcept {
    if (this != &o) {
        // The handle held so far gives back its count first; the moved one keeps its own.
        release();
        bridge_ = o.bridge_;
        name_ = std::move(o.name_);
        o.bridge_ = nullptr;
    }
    return *this;
}

void JavaClass::release() {
    if (bridge_) --bridge_->openHandles_;
    bridge_ = nullptr;
}

}  // namespace furrow
