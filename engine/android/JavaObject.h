#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/android/JavaValue.h"

namespace furrow {

// An instance on the Java side: its class name and its methods, found by name.
class JavaObject {
public:
    using Method = std::function<JavaValue(const JavaArgs&)>;

    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    const std::string& className() const { return className_; }
    void define(const std::string& name, Method method) { methods_[name] = std::move(method); }
    const Method* method(const std::string& name) const;

private:
    std::string className_;
    std::map<std::string, Method> methods_;
};

}  // namespace furrow
