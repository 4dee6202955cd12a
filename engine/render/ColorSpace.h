#pragma once
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace furrow {

// Scene colours are given as seen (sRGB); lighting works on linear light.
inline float srgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
inline glm::vec3 linearRgb(const Color& c) { return {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b)}; }
inline glm::vec4 linearRgba(const Color& c) { return glm::vec4(linearRgb(c), c.a); }

}  // namespace furrow
