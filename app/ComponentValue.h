#pragma once
#include <string>

#include <glm/glm.hpp>
#include "engine/core/ComponentType.h"
#include "engine/core/FieldJson.h"

namespace furrow {

class Component;
class ComponentRegistry;
class GameObject;
class Transform;
class World;

// A field of a component named in a script, TYPE.FIELD or TYPE.FIELD@OBJECT, and its value as
// the game runs. TYPE is a registered component type, or Transform (its position, eulerAngles,
// localPosition, localEulerAngles and localScale); the field is any the type registers,
// scene-set or run-time. Without @OBJECT the value is that of the first active component of
// TYPE in the scene (active objects in the order of the hierarchy); with it, that of the
// component on the object of that name (an active one first).
class ComponentValue {
public:
    // Throws BadScriptLine for a word not of that form, or naming a type or field that is not there.
    ComponentValue(const std::string& word, const ComponentRegistry& registry);

    // "TYPE.FIELD", as the script names it.
    const std::string& name() const { return name_; }
    // The value now; throws BadScriptLine saying what is missing when no component or object
    // answers.
    FieldValue read(const World& world) const;

private:
    using TransformReading = glm::vec3 (*)(const Transform&);
    // The component on `object` the value is read from; null when it has none.
    const Component* componentOn(const GameObject& object, bool activeOnly) const;
    // The first active object holding it, in the order of the hierarchy; null when none does.
    const GameObject* firstHolder(const World& world) const;

    std::string name_, typeName_, object_;
    const ComponentRegistry* registry_;
    // A registered type's field, or a reading of Transform, which every object has.
    const ComponentType* type_ = nullptr;
    const ComponentType::Field* field_ = nullptr;
    TransformReading transform_ = nullptr;
};

}  // namespace furrow
