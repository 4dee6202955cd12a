#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace furrow {

// The JSON value behind a field reader, for the engine's codecs that walk objects and arrays.
inline const nlohmann::json& jsonOf(const FieldReader& r) { return *static_cast<const nlohmann::json*>(r.value()); }

// A field's value as a FieldWriter writes it. Its numbers are the floats the fields hold, so a
// value prints as short as it reads back as the same float (0.1, not 0.10000000149011612).
using FieldValue = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

}  // namespace furrow
