#pragma once
#include <optional>
#include <vector>

namespace furrow {

// The share of the window's size (0.5 to 1) at which the 3D scene is drawn. Left to itself it
// adapts to hold the display's frame budget: it looks at the frames in windows of a few, drops
// as far as the pixel cost says is needed when the median frame runs over, and climbs back a
// step at a time while frames have room to spare. Much of a frame may cost the same at every
// scale, so a frame within the budget tries the next step up; a step that runs over is not
// tried again for a while, longer each time it runs over, until the picture changes. A fixed
// scale stays as given.
class RenderScale {
public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kHighest = 1.0f;
    static constexpr int kWindow = 12;
    // Scales are multiples of this, so the picture is not remade for every small change.
    static constexpr float kStep = 0.05f;
    // Frames longer than this (a scene load, a stall) say nothing about the drawing.
    static constexpr double kStall = 0.25;
    // Windows that a step which ran over is left alone at first (about 2 s at 60 Hz).
    static constexpr int kFirstWait = 10;

    // A scale out of range is clamped into it; none lets it adapt again.
    void fix(std::optional<float> scale);
    // Forgets what the frames so far said, a step that ran over included: a picture of other
    // things (another camera, or none) costs otherwise. The scale stays where it is.
    void forget();
    bool fixed() const { return fixed_; }
    float scale() const { return scale_; }
    // The whole last frame took `seconds` against a budget of `budget` seconds.
    void frameTook(double seconds, double budget);

private:
    void drop(double median, double budget, bool justClimbed);
    void climb();

    float scale_ = kHighest;
    bool fixed_ = false;
    std::vector<double> window_;
    bool climbed_ = false;
    // The step that last ran over right after a climb, and for how many windows it is left alone.
    float overran_ = kHighest + kStep;
    int wait_ = 0;
    int nextWait_ = kFirstWait;
};

}  // namespace furrow
