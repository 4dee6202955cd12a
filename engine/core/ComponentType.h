/*
 * Stores what is registered about a component type and answers lookups by name. Registration fills
 * the two vectors through addField and addOperation; scene reading then looks entries up and
 * applies their functions to a component.
 */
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

// A registered component type: its name, how to make one, its scene-settable fields and the
// operations controls may call.
class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<void(Component&, const FieldReader&)>;
    struct Field {
        std::string name;
        Setter set;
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

    // Duplicate names are not rejected; lookup finds the earlier entry.
    void addField(std::string name, Setter set) { fields_.push_back({std::move(name), std::move(set)}); }
    void addOperation(Operation op) { operations_.push_back(std::move(op)); }

private:
    std::string name_;
    Factory factory_;
    std::vector<Field> fields_;
    std::vector<Operation> operations_;
};

}  // namespace furrow
