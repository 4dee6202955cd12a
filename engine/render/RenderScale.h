#pragma once
#include <optional>
#include <vector>

namespace furrow {

// The share of the window's size (0.5 to 1) at which the 3D scene is drawn. Left to itself it
// adapts to hold the display's frame budget: it looks at the frames in windows of a few, drops
// as far as the pixel cost says is needed when the median frame runs over, and climbs back a
// step at a time while frames have room to spare. A fixed scale stays as given.
class RenderScale {
public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kHighest = 1.0f;
    static constexpr int kWindow = 12;
    // Scales are multiples of this, so the picture is not remade for every small change.
    static constexpr float kStep = 0.05f;
    // Frames longer than this (a scene load, a stall) say nothing about the drawing.
    static constexpr double kStall = 0.25;

    // A scale out of range is clamped into it; none lets it adapt again.
    void fix(std::optional<float> scale);
    bool fixed() const { return fixed_; }
    float scale() const { return scale_; }
    // The whole last frame took `seconds` against a budget of `budget` seconds.
    void frameTook(double seconds, double budget);

private:
    float scale_ = kHighest;
    bool fixed_ = false;
    std::vector<double> window_;
};

}  // namespace furrow
