#include "engine/ui/UiText.h"

namespace furrow {

void FieldCodec<TextAlign>::read(const FieldReader& r, TextAlign& out) {
    const std::string v = r.string();
    if (v == "left") {
        out = TextAlign::Left;
    } else if (v == "center") {
        out = TextAlign::Center;
    } else if (v == "right") {
        out = TextAlign::Right;
    } else {
        r.fail("expected \"left\", \"center\" or \"right\", got \"" + v + "\"");
    }
}

void FieldCodec<VerticalAlign>::read(const FieldReader& r, VerticalAlign& out) {
    const std::string v = r.string();
    if (v == "top") {
        out = VerticalAlign::Top;
    } else if (v == "middle") {
        out = VerticalAlign::Middle;
    } else if (v == "bottom") {
        out = VerticalAlign::Bottom;
    } else {
        r.fail("expected \"top\", \"middle\" or \"bottom\", got \"" + v + "\"");
    }
}

}  // namespace furrow
