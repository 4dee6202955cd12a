#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace furrow {

// The JSON value behind a field reader, for the engine's codecs that walk objects and arrays.
inline const nlohmann::json& jsonOf(const FieldReader& r) { return *static_cast<const nlohmann::json*>(r.value()); }

}  // namespace furrow
