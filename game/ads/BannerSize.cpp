/*
 * Converts banner sizes to and from their names in scene data, with one table serving both
 * directions.
 */
#include "game/ads/BannerSize.h"

#include "engine/core/EnumCodec.h"

namespace furrow {

namespace {

// Reader and writer share these spellings, so renaming an entry also changes which names existing
// scenes can use.
const std::initializer_list<std::pair<const char*, BannerSize>> kNames = {
    {"Banner", BannerSize::Banner},           {"MediumRectangle", BannerSize::MediumRectangle},
    {"IABBanner", BannerSize::IABBanner},     {"Leaderboard", BannerSize::Leaderboard},
    {"SmartBanner", BannerSize::SmartBanner},
};

}  // namespace

void FieldCodec<BannerSize>::read(const FieldReader& r, BannerSize& out) { out = readEnum(r, kNames, true); }

void FieldCodec<BannerSize>::write(FieldWriter w, BannerSize v) { writeEnum(w, kNames, v); }

}  // namespace furrow
