#pragma once
#include "engine/render/GlHandle.h"

namespace furrow {

// A colour and depth picture to draw into instead of the window, bound while this lives.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    bool complete() const { return complete_; }

private:
    GlFramebuffer framebuffer_;
    GlRenderbuffer colour_;
    GlRenderbuffer depth_;
    bool complete_ = false;
};

}  // namespace furrow
