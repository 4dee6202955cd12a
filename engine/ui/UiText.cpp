/*
 * Registers the text component's fields by name and turns its two alignment enums into words and
 * back. Each codec reads and writes through one shared table, so the two directions cannot drift
 * apart.
 */
#include "engine/ui/UiText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumCodec.h"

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

namespace {

// A new alignment needs its word here to be read or written. The list's backing array lives as
// long as this namespace-scope object, so the codecs can use it at any time after start-up.
const std::initializer_list<std::pair<const char*, TextAlign>> kAlignments = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
const std::initializer_list<std::pair<const char*, VerticalAlign>> kVerticalAlignments = {
    {"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}};

}  // namespace

// If readEnum throws, the assignment does not happen and `out` keeps its former value.
void FieldCodec<TextAlign>::read(const FieldReader& r, TextAlign& out) { out = readEnum(r, kAlignments); }

void FieldCodec<TextAlign>::write(FieldWriter w, TextAlign v) { writeEnum(w, kAlignments, v); }

void FieldCodec<VerticalAlign>::read(const FieldReader& r, VerticalAlign& out) {
    out = readEnum(r, kVerticalAlignments);
}

void FieldCodec<VerticalAlign>::write(FieldWriter w, VerticalAlign v) { writeEnum(w, kVerticalAlignments, v); }

}  // namespace furrow
