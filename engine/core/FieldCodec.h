#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"

namespace furrow {

class GameObject;
class Transform;

// How a scene value is read into a field of type T, and how the field's value is written back
// in the same shape (for scripts and tools that read a running game). Specialise it next to a
// type that scenes may set (an audio clip, a material, an enumeration).
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<float> {
    static void read(const FieldReader& r, float& out) { out = r.number(); }
    static void write(FieldWriter w, float v) { w.number(v); }
};

template <>
struct FieldCodec<int> {
    static void read(const FieldReader& r, int& out) { out = r.integer(); }
    static void write(FieldWriter w, int v) { w.integer(v); }
};

// Run-time counts and packed times; scenes give none.
template <>
struct FieldCodec<std::int64_t> {
    static void write(FieldWriter w, std::int64_t v) { w.integer(v); }
};

template <>
struct FieldCodec<bool> {
    static void read(const FieldReader& r, bool& out) { out = r.boolean(); }
    static void write(FieldWriter w, bool v) { w.boolean(v); }
};

template <>
struct FieldCodec<std::string> {
    static void read(const FieldReader& r, std::string& out) { out = r.string(); }
    static void write(FieldWriter w, const std::string& v) { w.string(v); }
};

template <int N>
struct VectorCodec {
    template <class V>
    static void read(const FieldReader& r, V& out) {
        r.expect(r.isArray() && r.size() == N, "an array of " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) out[i] = r.at(static_cast<size_t>(i)).number();
    }
    template <class V>
    static void write(FieldWriter w, const V& v) {
        w.array();
        for (int i = 0; i < N; ++i) w.element().number(v[i]);
    }
};

template <>
struct FieldCodec<glm::vec2> : VectorCodec<2> {};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3> {};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4> {};

// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
    static void read(const FieldReader& r, Color& out);
    // [r, g, b, a]
    static void write(FieldWriter w, const Color& c);
};

// An object path, or null for none.
template <>
struct FieldCodec<GameObject*> {
    static void read(const FieldReader& r, GameObject*& out);
    // The object's path from the scene root, or null.
    static void write(FieldWriter w, const GameObject* o);
};

template <>
struct FieldCodec<Transform*> {
    static void read(const FieldReader& r, Transform*& out);
    static void write(FieldWriter w, const Transform* t);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const FieldReader& r, std::vector<T>& out) {
        r.expect(r.isArray(), "an array");
        out.assign(r.size(), T{});
        for (size_t i = 0; i < out.size(); ++i) FieldCodec<T>::read(r.at(i), out[i]);
    }
    static void write(FieldWriter w, const std::vector<T>& v) {
        w.array();
        for (const T& element : v) FieldCodec<T>::write(w.element(), element);
    }
};

// Run-time values that may be absent (a probe's last hit): null when they are.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void write(FieldWriter w, const std::optional<T>& v) {
        if (!v) return w.null();
        FieldCodec<T>::write(w, *v);
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void write(FieldWriter w, const std::array<T, N>& v) {
        w.array();
        for (const T& element : v) FieldCodec<T>::write(w.element(), element);
    }
};

}  // namespace furrow
