#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"

namespace furrow {

// A procedural texture by name (drawn in code, see TextureLibrary).
struct TextureRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const TextureRef&) const = default;
};

struct TextureLibrary {
    static const std::vector<std::string>& names();
    static bool has(const std::string& name);
};

// How a surface looks: a colour, an optional texture, lit by the sun or not.
struct Material {
    Color color;
    TextureRef texture;
    bool unlit = false;
    bool transparent = false;
    bool operator==(const Material&) const = default;
};

template <>
struct FieldCodec<TextureRef> {
    static void read(const FieldReader& r, TextureRef& out);
};

// A colour alone ("#rrggbb"), or {"color", "texture", "unlit", "transparent"}.
template <>
struct FieldCodec<Material> {
    static void read(const FieldReader& r, Material& out);
};

}  // namespace furrow
