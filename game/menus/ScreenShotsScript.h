#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace furrow {

// While the secondary mouse button is held, saves a numbered screenshot every frame at four
// times the screen size, as "Screenshot" + number + ".png" in the platform's folder for
// captures; on the desktop F12 saves one at the screen's own size.
class ScreenShotsScript : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr int kSizeFactor = 4;
    static constexpr const char* kKey = "f12";
    std::int32_t imagenumber = 0;

    void start() override;
    void update() override;

private:
    void save(int sizeFactor);
};

}  // namespace furrow
