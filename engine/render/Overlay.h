#pragma once
#include <functional>

#include "engine/render/DrawList2D.h"

namespace furrow {

class Fonts;

// Where the GUI pass sends what it wants painted over the 3D scene this frame. The overlay asks
// for the list when it paints, in its own typefaces; the null overlay of a run without a window
// paints nothing and never asks, so a headless run builds no draw lists at all.
class Overlay {
public:
    using Build = std::function<DrawList2D(Fonts&)>;
    virtual ~Overlay() = default;
    virtual void paint(const Build& build) = 0;
};

}  // namespace furrow
