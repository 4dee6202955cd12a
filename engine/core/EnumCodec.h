#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"

namespace furrow {

// Reads an enumeration from one of its `names`, or, where `numbers` allows, from a whole number
// (values without a name included). Anything else fails with the names it could have been.
template <class E>
E readEnum(const FieldReader& r, std::initializer_list<std::pair<const char*, E>> names, bool numbers = false) {
    if (numbers && r.isInteger()) return static_cast<E>(r.integer());
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    r.expect(r.isString(), numbers ? "a name (" + known + ") or a number" : "a name (" + known + ")");
    const std::string text = r.string();
    for (const auto& [name, value] : names)
        if (text == name) return value;
    r.fail("unknown name \"" + text + "\", expected one of " + known);
}

// Writes `value` as its name, or, where it has none, as its number.
template <class E>
void writeEnum(FieldWriter w, std::initializer_list<std::pair<const char*, E>> names, E value) {
    for (const auto& [name, v] : names)
        if (v == value) return w.string(name);
    w.integer(static_cast<long long>(value));
}

}  // namespace furrow
