#pragma once
#include <functional>
#include <string>
#include <variant>

namespace furrow {

class Component;

// The argument a control passes to the operation it is bound to.
using OperationArgument = std::variant<std::monostate, int, float, std::string>;

// A public operation of a component type that controls can be bound to by name.
struct Operation {
    enum class Takes { Nothing, Int, Float, String };
    std::string name;
    Takes takes = Takes::Nothing;
    std::function<void(Component&, const OperationArgument&)> call;
};

// A control's binding: the operation, the component it runs on, and the argument.
struct OperationBinding {
    Component* target = nullptr;
    const Operation* operation = nullptr;
    OperationArgument argument;

    const std::string& name() const;
    // False when there is nothing to run (no component or no operation).
    bool invoke() const;
};

}  // namespace furrow
