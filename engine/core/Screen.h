#pragma once
#include <optional>

namespace furrow {

// The screen size that layout code sees, in pixels, and the device's screen settings.
struct Screen {
    enum class Orientation { Any, LandscapeLeft };
    static constexpr int kNeverSleep = -1;

    int width = 1280;
    int height = 720;
    Orientation orientation = Orientation::Any;
    int sleepTimeout = 0;
    // The share of the window (0.5 to 1) the 3D scene is drawn at; none lets the renderer adapt
    // it to hold the display's frame budget.
    std::optional<float> renderScale;
};

}  // namespace furrow
