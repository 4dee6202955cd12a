/*
 * Turns one JSON value of a scene into a typed C++ value, or throws a SceneError that names the
 * file, the pointer and the reason. Typed reads first pass through expect, then check the range
 * where the target is narrower, so a failed read never returns a value. Stepping into an array or
 * object yields another reader that points into the same JSON, without copying it. Object
 * references are handed to the loader instead of being resolved here.
 */
#include "engine/core/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/FieldJson.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"

namespace furrow {

namespace {

// Stands in for an absent element or member. It has static storage, so a reader may keep its
// address.
const nlohmann::json kNull;

// A short description of a value's JSON kind: "a string", "an array", ...
std::string kindOf(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::number_float: return "a number (" + v.dump() + ")";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer (" + v.dump() + ")";
        default: return "an unreadable value";
    }
}

}  // namespace

bool FieldReader::isNull() const { return jsonOf(*this).is_null(); }

bool FieldReader::isString() const { return jsonOf(*this).is_string(); }

bool FieldReader::isArray() const { return jsonOf(*this).is_array(); }

bool FieldReader::isObject() const { return jsonOf(*this).is_object(); }

bool FieldReader::isInteger() const { return jsonOf(*this).is_number_integer(); }

size_t FieldReader::size() const { return jsonOf(*this).size(); }

std::vector<std::string> FieldReader::keys() const {
    std::vector<std::string> names;
    if (const nlohmann::json& all = jsonOf(*this); all.is_object())
        for (const auto& [key, value] : all.items()) names.push_back(key);
    return names;
}

FieldReader FieldReader::at(size_t index) const& {
    const nlohmann::json& all = jsonOf(*this);
    const nlohmann::json& v = all.is_array() && index < all.size() ? all[index] : kNull;
    return FieldReader(&v, *this, index);
}

FieldReader FieldReader::at(std::string_view key) const& {
    const std::string k(key);
    const nlohmann::json& all = jsonOf(*this);
    // The contains test must come first: operator[] on a const object does not insert a missing
    // key, and its behaviour is undefined there.
    const nlohmann::json& v = all.is_object() && all.contains(k) ? all[k] : kNull;
    return FieldReader(&v, *this, key);
}

void FieldReader::fail(const std::string& reason) const { throw SceneError(*file_, pointer_.text(), reason); }

void FieldReader::expect(bool ok, std::string_view expected) const {
    if (!ok) fail("expected " + std::string(expected) + ", got " + kindOf(jsonOf(*this)));
}

float FieldReader::number() const {
    expect(jsonOf(*this).is_number(), "a number");
    const double d = jsonOf(*this).get<double>();
    // Checked as a double, before narrowing: 1e39 is finite here but beyond the largest float,
    // about 3.4e38, so it fails.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        fail("number out of range: " + jsonOf(*this).dump());
    return static_cast<float>(d);
}

int FieldReader::integer() const {
    expect(jsonOf(*this).is_number_integer(), "an integer");
    // Above the largest long long, a number is unsigned; reading it as signed would wrap.
    const bool huge = jsonOf(*this).is_number_unsigned() &&
                      jsonOf(*this).get<unsigned long long>() > std::numeric_limits<int>::max();
    // A huge value skips the signed read; the 0 is never returned, since huge alone fails below.
    // 3000000000 fails as huge, -3000000000 by the lower bound.
    const auto v = huge ? 0LL : jsonOf(*this).get<long long>();
    if (huge || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        fail("integer out of range: " + jsonOf(*this).dump());
    return static_cast<int>(v);
}

bool FieldReader::boolean() const {
    expect(jsonOf(*this).is_boolean(), "a boolean");
    return jsonOf(*this).get<bool>();
}

std::string FieldReader::string() const {
    expect(jsonOf(*this).is_string(), "a string");
    return jsonOf(*this).get<std::string>();
}

void FieldReader::reference(const std::string& path, std::function<void(GameObject&)> bind) const {
    if (!loader_) fail("object references are not allowed here");
    // The reader goes along with the path, so a later failure can still name this place.
    loader_->deferReference({path, base_, std::move(bind), *this});
}

}  // namespace furrow
