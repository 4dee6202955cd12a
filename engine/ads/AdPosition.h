#pragma once

namespace furrow {

class FieldReader;
class FieldWriter;
template <class T>
struct FieldCodec;

// Where the AdMob SDK puts a banner on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Scenes name it: "Top", "Bottom", "TopLeft", ...
template <>
struct FieldCodec<AdPosition> {
    static void read(const FieldReader& r, AdPosition& out);
    static void write(FieldWriter w, AdPosition v);
};

}  // namespace furrow
