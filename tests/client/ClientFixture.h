#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScreenCapture.h"
#include "tests/TestSupport.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {

// The game as the windowed binary builds it (window, renderer, UI painting, audio), on a small
// screen, over the game's real scenes or the test's own.
class ClientFixture : public GameFixture {
protected:
    explicit ClientFixture(bool realScenes = true, int width = 320, int height = 192,
                           PlatformKind platform = PlatformKind::Desktop)
        : GameFixture(realScenes, platform, true, width, height) {}
};

// A decoded PNG: RGB rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    static Picture load(const std::filesystem::path& file);
    glm::vec3 at(int x, int y) const {
        const size_t i = 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
        return glm::vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
    }
    // The mean colour of a rectangle given in fractions of the picture.
    glm::vec3 mean(float x0, float y0, float x1, float y1) const;
    // How many distinct colours (at 4 bits a channel) a rectangle holds.
    size_t colours(float x0, float y0, float x1, float y1) const;
    // The share of a rectangle's pixels for which `test` holds.
    template <class F>
    float share(float x0, float y0, float x1, float y1, F test) const {
        size_t hits = 0, all = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++all)
                hits += test(at(x, y));
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
};

}  // namespace furrow::test
