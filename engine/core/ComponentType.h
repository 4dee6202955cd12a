#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Operation.h"

namespace furrow {

class Component;
class FieldReader;
class FieldWriter;

// A registered component type: its name, how to make one, its fields and the operations
// controls may call. A field is read back as it runs (a script prints it); scenes set those
// that are settings, while run-time fields are the component's own to set.
class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<void(Component&, const FieldReader&)>;
    using Getter = std::function<void(const Component&, FieldWriter)>;
    struct Field {
        std::string name;
        // Empty for a run-time field, which scenes do not set.
        Setter set;
        Getter get;
    };

    ComponentType(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    std::unique_ptr<Component> create() const;
    // The pointer leads into the vector, so adding another field later may leave it dangling.
    const Field* field(std::string_view name) const;
    // Bindings keep this pointer, so every operation must be added before scenes are read.
    const Operation* operation(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return operations_; }

    void addField(std::string name, Setter set, Getter get) {
        fields_.push_back({std::move(name), std::move(set), std::move(get)});
    }
    void addOperation(Operation op) { operations_.push_back(std::move(op)); }

private:
    std::string name_;
    Factory factory_;
    std::vector<Field> fields_;
    std::vector<Operation> operations_;
};

}  // namespace furrow
