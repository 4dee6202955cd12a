/*
 * Turns a position name from a scene into its AdPosition value through a fixed table with one
 * entry per enumerator, so a new enumerator needs an entry here before scenes can name it.
 */
#include "engine/ads/AdPosition.h"

#include "engine/core/EnumCodec.h"

namespace furrow {

void FieldCodec<AdPosition>::read(const FieldReader& r, AdPosition& out) {
    out = readEnum<AdPosition>(r, {{"Top", AdPosition::Top},
                                   {"Bottom", AdPosition::Bottom},
                                   {"TopLeft", AdPosition::TopLeft},
                                   {"TopRight", AdPosition::TopRight},
                                   {"BottomLeft", AdPosition::BottomLeft},
                                   {"BottomRight", AdPosition::BottomRight},
                                   {"Center", AdPosition::Center}});
}

}  // namespace furrow
