/*
 * Turns a script word such as TYPE.FIELD@OBJECT into a value read from the running world. The
 * constructor parses and checks the word once and leaves one of two routes set: transform_ alone,
 * or type_ together with field_. Each read() then looks the object up afresh, so no object or
 * component is held between calls. The registry is kept by pointer and must outlive the value.
 */
#include "app/ComponentValue.h"

#include <map>

#include "app/ScriptWords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace furrow {

namespace {

constexpr const char* kTransform = "Transform";

// Lambdas without captures convert to plain function pointers, so the constructor can keep the
// chosen one in transform_. The error text there lists these names by hand and has to change with
// them.
const std::map<std::string, glm::vec3 (*)(const Transform&), std::less<>> kTransformFields = {
    {"position", [](const Transform& t) { return t.position(); }},
    {"eulerAngles", [](const Transform& t) { return t.eulerAngles(); }},
    {"localPosition", [](const Transform& t) { return t.localPosition(); }},
    {"localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); }},
    {"localScale", [](const Transform& t) { return t.localScale(); }},
};

// The first object below and at `t`, in the order of the hierarchy, that `wanted` accepts.
template <class F>
const GameObject* firstBelow(const Transform& t, const F& wanted) {
    // The object is tested before its children, so a parent wins over its descendants, and all
    // that lies below one child comes before the next child.
    if (wanted(t.gameObject())) return &t.gameObject();
    for (const Transform* child : t.children())
        if (const GameObject* found = firstBelow(*child, wanted)) return found;
    return nullptr;
}

template <class F>
const GameObject* first(const World& world, const F& wanted) {
    for (const GameObject* root : world.roots())
        if (const GameObject* found = firstBelow(root->transform(), wanted)) return found;
    return nullptr;
}

}  // namespace

ComponentValue::ComponentValue(const std::string& word, const ComponentRegistry& registry) : registry_(&registry) {
    const size_t at = word.find('@');
    // Without '@' the position is npos, and substr then takes the whole word. "Lamp.range@Porch"
    // gives name_ "Lamp.range" and object_ "Porch".
    name_ = word.substr(0, at);
    if (at != std::string::npos) object_ = word.substr(at + 1);
    // Looked for in name_ only, so an object's name may hold dots. The first dot splits: "A.b.c"
    // is type "A" with field "b.c".
    const size_t dot = name_.find('.');
    // Refuses ".x", "X." and "X.y@". The last must not pass, because read() takes an empty object_
    // to mean that no object was named.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name_.size() || (at != std::string::npos && object_.empty()))
        throw BadScriptLine("expected TYPE.FIELD or TYPE.FIELD@OBJECT, got \"" + word + "\"");
    typeName_ = name_.substr(0, dot);
    const std::string field = name_.substr(dot + 1);
    // Settled before the registry is asked, so type_ and field_ stay null on this route.
    if (typeName_ == kTransform) {
        const auto reading = kTransformFields.find(field);
        if (reading == kTransformFields.end())
            throw BadScriptLine("Transform has no field \"" + field +
                                "\" (it has position, eulerAngles, localPosition, localEulerAngles and localScale)");
        transform_ = reading->second;
        return;
    }
    type_ = registry.find(typeName_);
    if (!type_) throw BadScriptLine("unknown component type \"" + typeName_ + "\"");
    field_ = type_->field(field);
    if (!field_) throw BadScriptLine(typeName_ + " has no field \"" + field + "\"");
}

const Component* ComponentValue::componentOn(const GameObject& object, bool activeOnly) const {
    for (const auto& c : object.components())
        if (registry_->typeOf(*c) == type_ && (!activeOnly || c->isActiveAndEnabled())) return c.get();
    return nullptr;
}

const GameObject* ComponentValue::firstHolder(const World& world) const {
    // Any active object will do for Transform, whereas another type needs an active and enabled
    // component on the object.
    return first(world,
                 [this](const GameObject& o) { return o.activeInHierarchy() && (transform_ || componentOn(o, true)); });
}

FieldValue ComponentValue::read(const World& world) const {
    const GameObject* object = nullptr;
    if (object_.empty()) {
        object = firstHolder(world);
        if (!object) throw BadScriptLine("no active " + typeName_ + " in the scene");
    } else {
        object = world.find(object_);
        // This walk does not ask whether an object is active, so it reaches inactive ones too. The
        // path is tried last, so an object with this very name wins over one at that path.
        if (!object) object = first(world, [this](const GameObject& o) { return o.name() == object_; });
        if (!object) object = world.findPath(object_);
        if (!object) throw BadScriptLine("no object named \"" + object_ + "\"");
    }
    FieldValue value;
    if (transform_) {
        FieldCodec<glm::vec3>::write(FieldWriter(&value), transform_(object->transform()));
        return value;
    }
    // Without @OBJECT this repeats the test firstHolder() made, so a disabled component earlier on
    // the object is passed over again. On a named object a disabled one is read as well.
    const Component* component = componentOn(*object, object_.empty());
    if (!component) throw BadScriptLine("the object \"" + object_ + "\" has no " + typeName_);
    field_->get(*component, FieldWriter(&value));
    return value;
}

}  // namespace furrow
