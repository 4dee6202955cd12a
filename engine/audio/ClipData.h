#pragma once
#include <cstdint>
#include <vector>

namespace furrow {

// The sound of one clip: 16-bit mono samples, and whether it is made to loop seamlessly.
struct ClipData {
    static constexpr int kSampleRate = 44100;
    std::vector<std::int16_t> samples;
    bool loops = false;

    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace furrow
