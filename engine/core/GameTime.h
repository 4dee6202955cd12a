#pragma once
#include <cstdint>

namespace furrow {

// Game time. `deltaTime` is scaled by `timeScale` (0 stops the world, the clock and every wait);
// inside a physics step it reads the fixed step.
struct GameTime {
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxStepsPerFrame = 5;

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = kFixedStep;
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real (or fixed headless) seconds since start
    std::uint64_t frameCount = 0;
};

}  // namespace furrow
