#pragma once

namespace furrow {

class Input;
struct Screen;

// Small input and layout helpers. Lengths given on the 800 x 480 reference layout are scaled
// to the screen.
class Utils {
public:
    static float getX(const Screen& screen, float valX);
    static float getY(const Screen& screen, float valY);
    // True in the frame in which Escape (the device's back key) goes down.
    bool isBackKeyPressed(const Input& input) const;
};

}  // namespace furrow
