#include "engine/core/FieldWriter.h"

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

namespace furrow {

namespace {

nlohmann::json& jsonOf(void* value) { return *static_cast<nlohmann::json*>(value); }

}  // namespace

void FieldWriter::number(float v) {
    if (v == 0.0f) v = 0.0f;  // no "-0.0" from a sign that means nothing
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    double shortest = v;
    if (ec == std::errc()) std::from_chars(text, end, shortest);
    jsonOf(value_) = shortest;
}

void FieldWriter::integer(long long v) { jsonOf(value_) = v; }

void FieldWriter::boolean(bool v) { jsonOf(value_) = v; }

void FieldWriter::string(std::string_view v) { jsonOf(value_) = std::string(v); }

void FieldWriter::null() { jsonOf(value_) = nullptr; }

void FieldWriter::array() { jsonOf(value_) = nlohmann::json::array(); }

FieldWriter FieldWriter::element() {
    nlohmann::json& all = jsonOf(value_);
    if (!all.is_array()) all = nlohmann::json::array();
    all.push_back(nullptr);
    return FieldWriter(&all.back());
}

void FieldWriter::object() { jsonOf(value_) = nlohmann::json::object(); }

FieldWriter FieldWriter::member(std::string_view key) {
    nlohmann::json& all = jsonOf(value_);
    if (!all.is_object()) all = nlohmann::json::object();
    return FieldWriter(&all[std::string(key)]);
}

}  // namespace furrow
