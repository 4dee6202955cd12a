#pragma once
#include <memory>
#include <string>

#include "engine/ads/AdPosition.h"
#include "engine/ads/AdSize.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"

namespace furrow {

// The AdMob SDK as the game uses it: banner views and interstitials for an ad-unit ID.
class AdMobAds {
public:
    virtual ~AdMobAds() = default;
    virtual std::unique_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace furrow
