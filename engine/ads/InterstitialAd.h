#pragma once
#include "engine/ads/AdMobEvents.h"

namespace furrow {

class AdRequest;

// An AdMob interstitial: loaded once, shown once over the whole screen.
class InterstitialAd : public AdMobEvents {
public:
    virtual ~InterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    // Nothing more is heard of it.
    virtual void destroy() = 0;
};

}  // namespace furrow
