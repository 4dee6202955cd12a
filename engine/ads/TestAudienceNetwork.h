/*
 * Provides the Audience Network interface on top of one local TestNetwork, with its own settings
 * and its own place in the fill list.
 */
#pragma once
#include "engine/ads/AudienceNetwork.h"
#include "engine/ads/TestNetwork.h"

namespace furrow {

// The Audience Network on this machine.
class TestAudienceNetwork : public AudienceNetwork {
public:
    TestAudienceNetwork(const TestNetworkSettings& settings, AdDelivery& delivery, AdScreen& screen, Log& log)
        : network_("Audience Network test network", settings, delivery, screen, log) {}

    std::unique_ptr<AudienceAd> createInterstitial(const std::string& placementId) override;
    std::unique_ptr<AudienceRewardedVideoAd> createRewardedVideo(const std::string& placementId) override;

private:
    // Ads refer to it, so they must go before this object does.
    TestNetwork network_;
};

}  // namespace furrow
