#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/TextLayout.h"

namespace furrow {

// Text in the object's UiRect, DejaVu Sans (or its bold), sized in reference units; game code
// sets `text`. An outline of `outlineWidth` keeps it readable over the 3D scene.
class UiText : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::string text;
    float fontSize = 24.0f;
    Color color;
    TextAlign alignment = TextAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool bold = false;
    bool wrap = true;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
    float outlineWidth = 0.0f;
};

// "left", "center" or "right".
template <>
struct FieldCodec<TextAlign> {
    static void read(const FieldReader& r, TextAlign& out);
    static void write(FieldWriter w, TextAlign v);
};

// "top", "middle" or "bottom".
template <>
struct FieldCodec<VerticalAlign> {
    static void read(const FieldReader& r, VerticalAlign& out);
    static void write(FieldWriter w, VerticalAlign v);
};

}  // namespace furrow
