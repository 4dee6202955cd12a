#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/Operation.h"

namespace furrow {

// A control's event binding, read from "Object.operation" or {"call": ..., "arg": ...}.
template <>
struct FieldCodec<OperationBinding> {
    static void read(const FieldReader& r, OperationBinding& out);
};

}  // namespace furrow
