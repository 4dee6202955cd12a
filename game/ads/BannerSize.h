#pragma once
#include <cstdint>

namespace furrow {

class FieldReader;
class FieldWriter;
template <class T>
struct FieldCodec;

// The banner sizes the ad manager may ask for; each is the AdMob SDK's size of the same name.
enum class BannerSize : std::int32_t {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4
};

// Scenes give a size by its name, or by its number.
template <>
struct FieldCodec<BannerSize> {
    static void read(const FieldReader& r, BannerSize& out);
    static void write(FieldWriter w, BannerSize v);
};

}  // namespace furrow
