#pragma once

namespace furrow {

class Preferences;

// The saved cash total, "TotalEarning".
struct Cash {
    // Adds `amount` (which may be negative) and returns the new total, held at the ends of the
    // 32-bit range: wrapping would turn a fortune into a debt.
    static int add(Preferences& store, int amount);
};

}  // namespace furrow
