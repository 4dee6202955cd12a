/*
 * Makes banner views and interstitials that share one TestNetwork, so their loads take turns
 * through the same fill list in the order they are requested.
 */
#include "engine/ads/TestAdMob.h"

#include "engine/ads/TestBannerView.h"
#include "engine/ads/TestInterstitialAd.h"

namespace furrow {

std::unique_ptr<BannerView> TestAdMob::createBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
    return std::make_unique<TestBannerView>(network_, adUnitId, size, position);
}

std::unique_ptr<InterstitialAd> TestAdMob::createInterstitial(const std::string& adUnitId) {
    return std::make_unique<TestInterstitialAd>(network_, adUnitId);
}

}  // namespace furrow
