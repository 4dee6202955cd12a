/*
 * Converts ad networks to text and back for logs and scene data. The name lookup, the reader and
 * the writer all draw on one table, so a network is spelt alike in each.
 */
#include "game/ads/AdNetwork.h"

#include "engine/core/EnumCodec.h"

namespace furrow {

namespace {

// A network added to the enumeration needs a row here, otherwise adNetworkName gives its number: a
// value of 9 would come out as "9".
const std::initializer_list<std::pair<const char*, AdNetwork>> kNames = {
    {"EMPTY", AdNetwork::EMPTY},
    {"ADMOBINTERSTITIAL", AdNetwork::ADMOBINTERSTITIAL},
    {"CHARTBOOST", AdNetwork::CHARTBOOST},
    {"OVANTADS", AdNetwork::OVANTADS},
    {"FACEBOOKINTERSTITIAL", AdNetwork::FACEBOOKINTERSTITIAL},
    {"OVANTADSREWARDEDVIDEO", AdNetwork::OVANTADSREWARDEDVIDEO},
    {"CHARTBOOSTREWARDEDVIDEO", AdNetwork::CHARTBOOSTREWARDEDVIDEO},
    {"FACEBOOKREWARDEDVIDEO", AdNetwork::FACEBOOKREWARDEDVIDEO},
};

}  // namespace

std::string adNetworkName(AdNetwork network) {
    for (const auto& [name, value] : kNames)
        if (value == network) return name;
    // A value without a name prints as its number, as the platform prints such values.
    return std::to_string(static_cast<std::int32_t>(network));
}

void FieldCodec<AdNetwork>::read(const FieldReader& r, AdNetwork& out) { out = readEnum(r, kNames, true); }

void FieldCodec<AdNetwork>::write(FieldWriter w, AdNetwork v) { writeEnum(w, kNames, v); }

}  // namespace furrow
