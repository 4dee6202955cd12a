#pragma once
#include "engine/render/Gl.h"

namespace furrow {

// Keeps the driver no more than a frame behind the game: a software rasteriser drawing
// off-screen, which no swap holds back, would otherwise let frame after frame queue up, each
// holding its own copy of the frame's buffers. The browser paces its frames itself.
class FrameFence {
public:
    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // A frame opens: waits until the frame before the last one is drawn, then marks the last one's end.
    void frameOpens();

private:
    GLsync last_ = nullptr;
};

}  // namespace furrow
