/*
 * Finds an object's method by exact name, as a pointer into its own map.
 */
#include "engine/android/JavaObject.h"

namespace furrow {

const JavaObject::Method* JavaObject::method(const std::string& name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

}  // namespace furrow
