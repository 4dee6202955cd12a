#pragma once
#include <string>

#include "engine/ads/AdEvent.h"

namespace furrow {

// The events of an AdMob banner view or interstitial.
struct AdMobEvents {
    AdEvent<> onAdLoaded;
    AdEvent<const std::string&> onAdFailedToLoad;  // the network's message
    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;
};

}  // namespace furrow
