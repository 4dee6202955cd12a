/*
 * Stores typed values into the FieldValue behind an opaque pointer, replacing what it held.
 * Containers grow through child writers, each pointing at a slot inside its parent. The parent
 * must therefore outlive them.
 */
#include "engine/core/FieldWriter.h"

#include <string>

#include "engine/core/FieldJson.h"

namespace furrow {

namespace {

FieldValue& valueOf(void* value) { return *static_cast<FieldValue*>(value); }

}  // namespace

// No "-0.0" from a sign that means nothing.
void FieldWriter::number(float v) { valueOf(value_) = v == 0.0f ? 0.0f : v; }

void FieldWriter::integer(long long v) { valueOf(value_) = static_cast<std::int64_t>(v); }

void FieldWriter::boolean(bool v) { valueOf(value_) = v; }

void FieldWriter::string(std::string_view v) { valueOf(value_) = std::string(v); }

void FieldWriter::null() { valueOf(value_) = nullptr; }

void FieldWriter::array() { valueOf(value_) = FieldValue::array(); }

FieldWriter FieldWriter::element() {
    FieldValue& all = valueOf(value_);
    if (!all.is_array()) all = FieldValue::array();
    // Growing the array may move its elements, which leaves writers from earlier calls dangling.
    all.push_back(nullptr);
    return FieldWriter(&all.back());
}

void FieldWriter::object() { valueOf(value_) = FieldValue::object(); }

FieldWriter FieldWriter::member(std::string_view key) {
    FieldValue& all = valueOf(value_);
    if (!all.is_object()) all = FieldValue::object();
    // A repeated key gives the same slot again, so the later write wins.
    return FieldWriter(&all[std::string(key)]);
}

}  // namespace furrow
