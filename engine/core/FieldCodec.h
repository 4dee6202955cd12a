#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldReader.h"

namespace furrow {

class GameObject;
class Transform;

// How a scene value is read into a field of type T. Specialise it next to a type that scenes
// may set (an audio clip, a material, an enumeration).
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<float> {
    static void read(const FieldReader& r, float& out) { out = r.number(); }
};

template <>
struct FieldCodec<int> {
    static void read(const FieldReader& r, int& out) { out = r.integer(); }
};

template <>
struct FieldCodec<bool> {
    static void read(const FieldReader& r, bool& out) { out = r.boolean(); }
};

template <>
struct FieldCodec<std::string> {
    static void read(const FieldReader& r, std::string& out) { out = r.string(); }
};

template <int N>
struct VectorCodec {
    template <class V>
    static void read(const FieldReader& r, V& out) {
        r.expect(r.isArray() && r.size() == N, "an array of " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) out[i] = r.at(static_cast<size_t>(i)).number();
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
};

// An object path, or null for none.
template <>
struct FieldCodec<GameObject*> {
    static void read(const FieldReader& r, GameObject*& out);
};

template <>
struct FieldCodec<Transform*> {
    static void read(const FieldReader& r, Transform*& out);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const FieldReader& r, std::vector<T>& out) {
        r.expect(r.isArray(), "an array");
        out.assign(r.size(), T{});
        for (size_t i = 0; i < out.size(); ++i) FieldCodec<T>::read(r.at(i), out[i]);
    }
};

}  // namespace furrow
