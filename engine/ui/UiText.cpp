/*
 * Registers the text component's fields and turns the alignment words of authored data into enum
 * values. The two codecs work alike: read takes the string, compares it exactly, and either sets
 * the output or reports a failure that lists the accepted words and the one received.
 */
#include "engine/ui/UiText.h"

#include "engine/core/ComponentRegistry.h"

namespace furrow {

void UiText::describe(ComponentRegistry& registry) {
    registry.add<UiText>("UiText")
        .field("text", &UiText::text)
        .field("fontSize", &UiText::fontSize)
        .field("color", &UiText::color)
        .field("alignment", &UiText::alignment)
        .field("verticalAlignment", &UiText::verticalAlignment)
        .field("bold", &UiText::bold)
        .field("wrap", &UiText::wrap)
        .field("outlineColor", &UiText::outlineColor)
        .field("outlineWidth", &UiText::outlineWidth);
}

// Case counts, so "Left" is refused. On a refused word nothing is assigned to out.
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

// The middle value is "middle" here; "center" belongs to the horizontal codec and fails.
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
