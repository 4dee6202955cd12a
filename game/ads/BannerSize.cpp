/*
 * Reads a banner size from a scene field by handing readEnum() the accepted names; AdManager
 * checks the range again before casting the value to the SDK's size.
 */
#include "game/ads/BannerSize.h"

#include "engine/core/EnumCodec.h"

namespace furrow {

void FieldCodec<BannerSize>::read(const FieldReader& r, BannerSize& out) {
    out = readEnum<BannerSize>(r,
                               {{"Banner", BannerSize::Banner},
                                {"MediumRectangle", BannerSize::MediumRectangle},
                                {"IABBanner", BannerSize::IABBanner},
                                {"Leaderboard", BannerSize::Leaderboard},
                                {"SmartBanner", BannerSize::SmartBanner}},
                               true);
}

}  // namespace furrow
