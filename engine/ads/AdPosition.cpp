/*
 * One table maps banner positions to their scene names for both reading and writing, so the two
 * directions can't drift apart, and a new AdPosition value needs its row here.
 */
#include "engine/ads/AdPosition.h"

#include "engine/core/EnumCodec.h"

namespace furrow {

namespace {

const std::initializer_list<std::pair<const char*, AdPosition>> kNames = {
    {"Top", AdPosition::Top},
    {"Bottom", AdPosition::Bottom},
    {"TopLeft", AdPosition::TopLeft},
    {"TopRight", AdPosition::TopRight},
    {"BottomLeft", AdPosition::BottomLeft},
    {"BottomRight", AdPosition::BottomRight},
    {"Center", AdPosition::Center},
};

}  // namespace

void FieldCodec<AdPosition>::read(const FieldReader& r, AdPosition& out) { out = readEnum(r, kNames); }

void FieldCodec<AdPosition>::write(FieldWriter w, AdPosition v) { writeEnum(w, kNames, v); }

}  // namespace furrow
