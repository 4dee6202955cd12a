#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/Operation.h"

namespace furrow {

// A control's event binding, read from "Object.operation" or {"call": ..., "arg": ...}.
template <>
struct FieldCodec<OperationBinding> {
    static void read(const FieldReader& r, OperationBinding& out);
    // As it is read: "Object.operation", with an argument {"call": ..., "arg": ...}; null unbound.
    static void write(FieldWriter w, const OperationBinding& binding);
};

}  // namespace furrow
