// The ads settings file (--ads): bad text must end in a SceneError naming the place and the
// reason; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ads/AdSettings.h"
#include "engine/core/SceneError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)furrow::AdSettings::parse(std::string(reinterpret_cast<const char*>(data), size), "ads.json");
    } catch (const furrow::SceneError&) {
    }
    return 0;
}
