/*
 * Searches the list for an equal material and appends it if none is found, so an id stays valid
 * for good.
 */
#include "engine/render/MaterialTable.h"

#include <algorithm>

namespace furrow {

int MaterialTable::id(const Material& material) {
    const auto it = std::find(materials_.begin(), materials_.end(), material);
    if (it != materials_.end()) return static_cast<int>(it - materials_.begin());
    materials_.push_back(material);
    return static_cast<int>(materials_.size()) - 1;
}

}  // namespace furrow
