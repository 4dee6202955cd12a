#pragma once

namespace furrow {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// Eases t in 0..1. OutBack overshoots its end with the constant 1.70158 and settles back.
float ease(Ease curve, float t);

}  // namespace furrow
