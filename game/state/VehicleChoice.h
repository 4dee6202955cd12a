#pragma once

namespace furrow {

class Preferences;

// The vehicle a level scene drives, from the saved "Level" and "Vehicle": the harvester on the
// harvester levels, else vehicle slot "Vehicle" - 1 ("Vehicle" 1 to 3; any other value is the
// first tractor).
struct VehicleChoice {
    static constexpr int kSlots = 3;

    bool harvester = false;
    // 0 to kSlots - 1.
    int slot = 0;

    static VehicleChoice of(const Preferences& store);
};

}  // namespace furrow
