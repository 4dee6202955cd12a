#pragma once
#include <cstdint>
#include <string>

namespace furrow {

class FieldReader;
class FieldWriter;
template <class T>
struct FieldCodec;

// The ad networks a sequence can name. Chartboost has values but no show operation behind them.
enum class AdNetwork : std::int32_t {
    EMPTY = -1,
    ADMOBINTERSTITIAL = 0,
    CHARTBOOST = 1,
    OVANTADS = 2,
    FACEBOOKINTERSTITIAL = 3,
    OVANTADSREWARDEDVIDEO = 4,
    CHARTBOOSTREWARDEDVIDEO = 5,
    FACEBOOKREWARDEDVIDEO = 6,
};

// The enumeration's name ("ADMOBINTERSTITIAL"), or the number of a value without one.
std::string adNetworkName(AdNetwork network);

// Scenes give a network by its name, or by its number.
template <>
struct FieldCodec<AdNetwork> {
    static void read(const FieldReader& r, AdNetwork& out);
    static void write(FieldWriter w, AdNetwork v);
};

}  // namespace furrow
