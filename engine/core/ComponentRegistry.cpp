/*
 * Looks up component types by scene name or by live object, and runs the operation a binding
 * holds. Failed lookups give nullptr and an incomplete binding returns false, so callers must
 * check the results.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace furrow {

std::unique_ptr<Component> ComponentType::create() const { return factory_(); }

const ComponentType::Field* ComponentType::field(std::string_view name) const {
    // The search runs in the order of registration, so the first of two equal names wins.
    auto it = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.name == name; });
    return it == fields_.end() ? nullptr : &*it;
}

const Operation* ComponentType::operation(std::string_view name) const {
    auto it = std::find_if(operations_.begin(), operations_.end(), [&](const Operation& o) { return o.name == name; });
    return it == operations_.end() ? nullptr : &*it;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::typeOf(const Component& component) const {
    // typeid on a polymorphic reference gives the object's exact class, so an unregistered
    // subclass is not found through its registered base.
    auto it = byIndex_.find(std::type_index(typeid(component)));
    return it == byIndex_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : byName_) out.push_back(name);
    return out;
}

const std::string& OperationBinding::name() const {
    // Static, so the returned reference stays valid for an unbound operation.
    static const std::string none;
    return operation ? operation->name : none;
}

bool OperationBinding::invoke() const {
    if (!target || !operation) return false;
    operation->call(*target, argument);
    return true;
}

}  // namespace furrow
