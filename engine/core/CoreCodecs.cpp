// Scene readers for the engine core's own field types.
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operation.h"
#include "engine/core/OperationCodec.h"

namespace furrow {

// Turns the two hex digits at `at` into 0..1: "80" is 128, which gives about 0.502. strtol stops
// at the first character it cannot use, so "4g" leaves `end` short of the terminator and fails.
static float hexByte(const FieldReader& r, const std::string& text, size_t at) {
    const std::string two = text.substr(at, 2);
    char* end = nullptr;
    const long v = std::strtol(two.c_str(), &end, 16);
    if (two.size() != 2 || *end != '\0') r.fail("bad colour \"" + text + "\": expected #rrggbb or #rrggbbaa");
    return static_cast<float>(v) / 255.0f;
}

void FieldCodec<Color>::read(const FieldReader& r, Color& out) {
    if (r.isString()) {
        const std::string text = r.string();
        // The sizes count the '#': 7 for #rrggbb and 9 for #rrggbbaa. The empty check comes first
        // because text[0] is read next.
        if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
            r.fail("bad colour \"" + text + "\": expected #rrggbb or #rrggbbaa");
        // "#ff8000" becomes 1, 0.502, 0 with alpha 1, as a colour without alpha is opaque.
        out = {hexByte(r, text, 1), hexByte(r, text, 3), hexByte(r, text, 5),
               text.size() == 9 ? hexByte(r, text, 7) : 1.0f};
        return;
    }
    r.expect(r.isArray() && (r.size() == 3 || r.size() == 4), "a colour (\"#rrggbb\" or [r, g, b, a])");
    // Array channels are taken as they stand, without the division by 255 that hex digits get.
    out = {r.at(0).number(), r.at(1).number(), r.at(2).number(), r.size() == 4 ? r.at(3).number() : 1.0f};
}

void FieldCodec<Color>::write(FieldWriter w, const Color& c) {
    // Writes four numbers even for a colour that was read as text; read() accepts that form too.
    w.array();
    for (float channel : {c.r, c.g, c.b, c.a}) w.element().number(channel);
}

void FieldCodec<GameObject*>::read(const FieldReader& r, GameObject*& out) {
    out = nullptr;
    if (r.isNull()) return;
    r.expect(r.isString(), "an object path (a string)");
    // The callback keeps a reference to the field itself, so the field must stay at its address
    // until the path is resolved. Until then it reads as null.
    r.reference(r.string(), [&out](GameObject& o) { out = &o; });
}

void FieldCodec<GameObject*>::write(FieldWriter w, const GameObject* o) {
    if (o) {
        w.string(o->path());
    } else {
        w.null();
    }
}

void FieldCodec<Transform*>::read(const FieldReader& r, Transform*& out) {
    out = nullptr;
    if (r.isNull()) return;
    r.expect(r.isString(), "an object path (a string)");
    r.reference(r.string(), [&out](GameObject& o) { out = &o.transform(); });
}

void FieldCodec<Transform*>::write(FieldWriter w, const Transform* t) {
    FieldCodec<GameObject*>::write(w, t ? &t->gameObject() : nullptr);
}

// Stores the variant alternative that matches `op.takes`. The calls registered in
// ComponentRegistry fetch it with std::get, which throws if another type is held.
static void readArgument(const FieldReader& r, const Operation& op, OperationArgument& out) {
    switch (op.takes) {
        case Operation::Takes::Nothing:
            if (!r.isNull()) r.fail("operation " + op.name + " takes no argument");
            out = std::monostate{};
            break;
        case Operation::Takes::Int: out = r.integer(); break;
        case Operation::Takes::Float: out = r.number(); break;
        case Operation::Takes::String: out = r.string(); break;
    }
}

// "Path/To/Object.operation", or {"call": "Path.operation", "arg": value}.
void FieldCodec<OperationBinding>::read(const FieldReader& r, OperationBinding& out) {
    const bool withArg = r.isObject();
    // Both forms meet here: from now on `call` reads the "Object.operation" text.
    const FieldReader call = withArg ? r.at("call") : r;
    call.expect(call.isString(), "a binding \"Object.operation\"");
    // A misspelt key such as "args" is refused, as otherwise the argument would be dropped without
    // a word.
    if (withArg)
        for (const auto& [key, v] : jsonOf(r).items())
            if (key != "call" && key != "arg") r.at(key).fail("unknown key \"" + key + "\" in a binding");
    const std::string text = call.string();
    // The last dot splits the text, so object names may contain dots: "Panel/v1.2.open" gives the
    // path "Panel/v1.2" and the operation "open".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        call.fail("bad binding \"" + text + "\": expected \"Object.operation\"");
    const std::string path = text.substr(0, dot);
    const std::string opName = text.substr(dot + 1);
    // Copied by value into the callback, which then does not depend on the scene's JSON for it.
    // Without an "arg" it is null, which suits an operation that takes nothing.
    const nlohmann::json arg = withArg && jsonOf(r).contains("arg") ? jsonOf(r)["arg"] : nlohmann::json();
    // Supplies only the file and position for error messages; without an "arg" they point at the
    // call.
    const FieldReader argReader = withArg && jsonOf(r).contains("arg") ? r.at("arg") : call;
    call.reference(path, [&out, call, argReader, arg, path, opName](GameObject& o) {
        // The first component with an operation of that name wins. Components of unregistered
        // types are passed over.
        for (const auto& c : o.components()) {
            const ComponentType* type = c->type();
            const Operation* op = type ? type->operation(opName) : nullptr;
            if (!op) continue;
            out.target = c.get();
            out.operation = op;
            // Reads the callback's own copy of the argument under its original place in the file.
            readArgument(FieldReader(&arg, std::make_shared<const std::string>(argReader.file()), argReader.pointer(),
                                     nullptr, nullptr),
                         *op, out.argument);
            return;
        }
        call.fail("no component of \"" + path + "\" has an operation \"" + opName + "\"");
    });
}

void FieldCodec<OperationBinding>::write(FieldWriter w, const OperationBinding& binding) {
    if (!binding.target || !binding.operation) return w.null();
    const std::string call = binding.target->gameObject().path() + "." + binding.operation->name;
    // Without an argument the short text form is enough. Otherwise the result is an object such as
    // {"call": "Door.setLevel", "arg": 3}.
    if (std::holds_alternative<std::monostate>(binding.argument)) return w.string(call);
    w.member("call").string(call);
    FieldWriter arg = w.member("arg");
    // The empty alternative has already returned above, so one of the three branches writes the
    // value.
    std::visit(
        [&arg](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) arg.integer(v);
            if constexpr (std::is_same_v<V, float>) arg.number(v);
            if constexpr (std::is_same_v<V, std::string>) arg.string(v);
        },
        binding.argument);
}

}  // namespace furrow
