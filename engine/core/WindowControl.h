#pragma once
#include <glm/glm.hpp>

namespace furrow {

// The game's window as its settings see and change it: its size and place on the desktop in
// window units, and full screen. This base is the window of a run without one: nothing shown,
// no size, never full screen.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    virtual bool shown() const { return false; }
    virtual glm::ivec2 size() const { return glm::ivec2(0); }
    virtual glm::ivec2 position() const { return glm::ivec2(0); }
    virtual bool fullscreen() const { return false; }
    virtual void setFullscreen(bool) {}
};

}  // namespace furrow
