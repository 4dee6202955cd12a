/*
 * Holds four float channels, opaque white by default, compared exactly.
 */
#pragma once

namespace furrow {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Color&) const = default;
};

}  // namespace furrow
