#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace furrow {

// The readable name of a C++ type, without its namespace ("UiText").
template <class T>
std::string shortTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string name = status == 0 && full ? full.get() : typeid(T).name();
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A reference to a component: the path of the object that carries it, or null.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<T*> {
    static void read(const FieldReader& r, T*& out) {
        out = nullptr;
        if (r.isNull()) return;
        r.expect(r.isString(), "an object path (a string)");
        r.reference(r.string(), [&out, r](GameObject& o) {
            out = o.getComponent<T>();
            if (!out) r.fail("the object \"" + o.path() + "\" has no " + shortTypeName<T>());
        });
    }
    // The path of the object that carries it, or null.
    static void write(FieldWriter w, const T* component) {
        FieldCodec<GameObject*>::write(w, component ? &component->gameObject() : nullptr);
    }
};

}  // namespace furrow
