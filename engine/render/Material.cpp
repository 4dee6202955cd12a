/*
 * Converts materials and texture references to and from field values. Reading a material accepts a
 * bare colour or an object and hands each part to its own codec; writing gives the full object,
 * which reading takes back.
 */
#include "engine/render/Material.h"
#include "engine/core/FieldJson.h"

namespace furrow {

void FieldCodec<TextureRef>::read(const FieldReader& r, TextureRef& out) {
    if (r.isNull()) {
        out = {};
        return;
    }
    const std::string name = r.string();
    // Checked against the library's names at reading time, so textures have to be added before
    // materials naming them are read.
    if (!TextureLibrary::has(name)) r.fail("unknown texture \"" + name + "\"");
    out.name = name;
}

void FieldCodec<TextureRef>::write(FieldWriter w, const TextureRef& texture) {
    // Null is what read turns back into an empty reference.
    if (texture.empty()) return w.null();
    w.string(texture.name);
}

void FieldCodec<Material>::read(const FieldReader& r, Material& out) {
    if (!r.isObject()) {
        // Only the colour is assigned; the other fields keep what out already held.
        FieldCodec<Color>::read(r, out.color);
        return;
    }
    // Absent keys leave their fields in out alone, so {"unlit": true} changes one flag.
    for (const auto& [key, v] : jsonOf(r).items()) {
        const FieldReader f = r.at(key);
        if (key == "color") {
            FieldCodec<Color>::read(f, out.color);
        } else if (key == "texture") {
            FieldCodec<TextureRef>::read(f, out.texture);
        } else if (key == "unlit") {
            out.unlit = f.boolean();
        } else if (key == "transparent") {
            out.transparent = f.boolean();
        } else if (key == "tiling") {
            FieldCodec<glm::vec2>::read(f, out.tiling);
        } else {
            f.fail("unknown material key \"" + key + "\"");
        }
    }
}

void FieldCodec<Material>::write(FieldWriter w, const Material& material) {
    FieldCodec<Color>::write(w.member("color"), material.color);
    FieldCodec<TextureRef>::write(w.member("texture"), material.texture);
    w.member("unlit").boolean(material.unlit);
    w.member("transparent").boolean(material.transparent);
    FieldCodec<glm::vec2>::write(w.member("tiling"), material.tiling);
}

}  // namespace furrow
