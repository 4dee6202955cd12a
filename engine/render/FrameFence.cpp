/*
 * Holds one fence sync, waited on, deleted and replaced at each frame's opening.
 */
#include "engine/render/FrameFence.h"

namespace furrow {

FrameFence::~FrameFence() {
    if (last_) glDeleteSync(last_);
}

void FrameFence::frameOpens() {
#ifndef __EMSCRIPTEN__
    if (last_) {
        // The flush bit sends the fence to the GPU; unflushed, the endless wait might never
        // finish.
        glClientWaitSync(last_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(last_);
    }
    last_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
#endif
}

}  // namespace furrow
