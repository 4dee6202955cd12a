#pragma once

namespace furrow {

// The screen size that layout code sees, in pixels, and the device's screen settings.
struct Screen {
    enum class Orientation { Any, LandscapeLeft };
    static constexpr int kNeverSleep = -1;

    int width = 1280;
    int height = 720;
    Orientation orientation = Orientation::Any;
    int sleepTimeout = 0;
};

}  // namespace furrow
