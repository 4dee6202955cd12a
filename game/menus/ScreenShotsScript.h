#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace furrow {

// While the secondary mouse button is held, saves a numbered screenshot every frame at four
// times the screen size, as "Screenshot" + number + ".png" beside the preference store.
class ScreenShotsScript : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr int kSizeFactor = 4;
    std::int32_t imagenumber = 0;

    void start() override;
    void update() override;
};

}  // namespace furrow
