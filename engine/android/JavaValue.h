#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace furrow {

class JavaObject;

// A value passed over the Java bridge: null, a primitive, a string, an object, or a runnable.
using JavaRunnable = std::function<void()>;
using JavaObjectRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaObjectRef, JavaRunnable>;
using JavaArgs = std::vector<JavaValue>;

// The object a value holds, or null.
inline JavaObjectRef objectOf(const JavaValue& v) {
    const JavaObjectRef* o = std::get_if<JavaObjectRef>(&v);
    return o ? *o : nullptr;
}

}  // namespace furrow
