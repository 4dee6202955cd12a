#pragma once
#include <cstdint>
#include <cstring>

namespace furrow {

// A float's bits and the float of given bits, as std::bit_cast gives them (the browser's C++
// library has no std::bit_cast).
inline std::uint32_t floatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float floatOfBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace furrow
