#include "engine/core/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"

namespace furrow {

std::string FieldReader::pointerToken(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

static const nlohmann::json kNull;

FieldReader FieldReader::at(size_t index) const {
    const nlohmann::json& v = value_->is_array() && index < value_->size() ? (*value_)[index] : kNull;
    return FieldReader(v, file_, pointer_ + "/" + std::to_string(index), loader_, base_);
}

FieldReader FieldReader::at(std::string_view key) const {
    const std::string k(key);
    const nlohmann::json& v = value_->is_object() && value_->contains(k) ? (*value_)[k] : kNull;
    return FieldReader(v, file_, pointer_ + "/" + pointerToken(key), loader_, base_);
}

void FieldReader::fail(const std::string& reason) const { throw SceneError(*file_, pointer_, reason); }

void FieldReader::expect(bool ok, std::string_view expected) const {
    if (!ok) fail("expected " + std::string(expected) + ", got " + kindOf(*value_));
}

std::string FieldReader::kindOf(const nlohmann::json& v) {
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

float FieldReader::number() const {
    expect(value_->is_number(), "a number");
    const double d = value_->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) fail("number out of range: " + value_->dump());
    return static_cast<float>(d);
}

int FieldReader::integer() const {
    expect(value_->is_number_integer(), "an integer");
    const auto v = value_->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        fail("integer out of range: " + value_->dump());
    return static_cast<int>(v);
}

bool FieldReader::boolean() const {
    expect(value_->is_boolean(), "a boolean");
    return value_->get<bool>();
}

std::string FieldReader::string() const {
    expect(value_->is_string(), "a string");
    return value_->get<std::string>();
}

void FieldReader::reference(const std::string& path, std::function<void(GameObject&)> bind) const {
    if (!loader_) fail("object references are not allowed here");
    loader_->deferReference({path, base_, std::move(bind), *this});
}

}  // namespace furrow
