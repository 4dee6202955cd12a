#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace furrow {

// While the secondary mouse button is held, saves a numbered screenshot every frame at four
// times the screen size, as "Screenshot" + number + ".png" in the platform's folder for
// captures; on the desktop F12 saves one at the screen's own size. A screenshot is a new file,
// never one written over an earlier screenshot, and said to be saved once it is wholly on the disk.
class ScreenShotsScript : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr int kSizeFactor = 4;
    static constexpr const char* kKey = "f12";
    std::int32_t imagenumber = 0;

    void start() override;
    void update() override;

private:
    // A folder full of earlier screenshots is not searched for ever.
    static constexpr int kMostPassedOver = 100000;

    static std::string fileName(int number);
    void save(int sizeFactor);
};

}  // namespace furrow
