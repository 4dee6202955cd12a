#pragma once
#include "engine/render/DrawList2D.h"

namespace furrow {

// Where the GUI pass sends what it wants painted over the 3D scene this frame. Only a run with
// a renderer provides one; headless runs build no draw lists at all.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void paint(DrawList2D list) = 0;
};

}  // namespace furrow
