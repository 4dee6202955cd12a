/*
 * Implements AdMobAds over a single TestNetwork, which is set up once with the settings, delivery,
 * screen and log, so the game can ask for banners and interstitials through the same interface.
 */
#pragma once
#include "engine/ads/AdMobAds.h"
#include "engine/ads/TestNetwork.h"

namespace furrow {

// The AdMob network on this machine.
class TestAdMob : public AdMobAds {
public:
    TestAdMob(const TestNetworkSettings& settings, AdDelivery& delivery, AdScreen& screen, Log& log)
        : network_("AdMob test network", settings, delivery, screen, log) {}

    std::unique_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;

private:
    TestNetwork network_;
};

}  // namespace furrow
