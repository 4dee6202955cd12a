#pragma once
#include <functional>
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

struct TextureImage;

// The procedural textures by name, painted on first use: the engine's "white" first, then the
// game's in the order it adds them (see TexturePaint.h for the means).
struct TextureLibrary {
    // Adds a texture under `name`, or replaces the painter of the one there (it keeps its place).
    static void add(const std::string& name, std::function<TextureImage()> paint);
    static const std::vector<std::string>& names();
    static bool has(const std::string& name);
    // The place of `name` in names(), or -1.
    static int indexOf(const std::string& name);
    // The picture, painted on first use; throws std::out_of_range for an unknown name.
    static const TextureImage& image(const std::string& name);
};

// How a surface looks: a colour, an optional texture (repeated `tiling` times across the
// mesh's texture coordinates), lit by the sun or not.
struct Material {
    Color color;
    TextureRef texture;
    bool unlit = false;
    bool transparent = false;
    glm::vec2 tiling{1.0f, 1.0f};
    bool operator==(const Material&) const = default;
};

template <>
struct FieldCodec<TextureRef> {
    static void read(const FieldReader& r, TextureRef& out);
    // Its name, or null for none.
    static void write(FieldWriter w, const TextureRef& texture);
};

// A colour alone ("#rrggbb"), or {"color", "texture", "unlit", "transparent", "tiling"}.
template <>
struct FieldCodec<Material> {
    static void read(const FieldReader& r, Material& out);
    // Always the object, every key given.
    static void write(FieldWriter w, const Material& material);
};

}  // namespace furrow
