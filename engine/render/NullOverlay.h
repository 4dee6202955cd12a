#pragma once
#include "engine/render/Overlay.h"

namespace furrow {

// The overlay of a run without a window: nothing is painted, so nothing is built to paint.
class NullOverlay : public Overlay {
public:
    void paint(const Build&) override {}
};

}  // namespace furrow
