#pragma once
#include <string_view>

namespace furrow {

// A component field's value written back as JSON, in the shapes a scene gives it (numbers,
// booleans, texts, arrays for vectors and lists, an object path for a reference), for tools
// and scripts that read a running game. Code that only describes fields sees no JSON: the
// value is opaque here, as FieldReader's is; FieldJson.h reads what was written.
class FieldWriter {
public:
    // `value` is a FieldValue (FieldJson.h), null until written.
    explicit FieldWriter(void* value) : value_(value) {}

    // A zero is always 0, never -0.
    void number(float v);
    void integer(long long v);
    void boolean(bool v);
    void string(std::string_view v);
    void null();
    // An empty array; then each element() appends one. Write each element before the next.
    void array();
    FieldWriter element();
    // An empty object; then each member() adds one (kept sorted by name, as JSON objects are).
    void object();
    FieldWriter member(std::string_view key);

private:
    void* value_;
};

}  // namespace furrow
