/*
 * Keeps a running total in the store by one read, one clamped sum and one write, so the value
 * returned is the value passed to the store.
 */
#include "game/state/Cash.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/store/Preferences.h"
#include "game/state/PrefKeys.h"

namespace furrow {

int Cash::add(Preferences& store, int amount) {
    // Summed in 64 bits, since 2147483647 + 1 would overflow an int before the clamp could hold
    // it.
    const std::int64_t sum = std::int64_t{store.getInt(keys::TotalEarning)} + amount;
    const auto total = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
    store.setInt(keys::TotalEarning, total);
    return total;
}

}  // namespace furrow
