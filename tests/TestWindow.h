#pragma once
#include "engine/core/WindowControl.h"

namespace furrow::test {

// A window a test sets up as it likes: by default none at all, as in a headless run.
struct TestWindow : WindowControl {
    bool there = false;
    glm::ivec2 at{0}, extent{0};
    bool full = false;
    bool shown() const override { return there; }
    glm::ivec2 size() const override { return extent; }
    glm::ivec2 position() const override { return at; }
    bool fullscreen() const override { return full; }
    void setFullscreen(bool on) override { full = on; }
};

}  // namespace furrow::test
