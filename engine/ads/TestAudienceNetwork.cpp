/*
 * Builds both kinds of ad from the same TestAudienceAd class, told apart by its rewarded flag, on
 * one network whose fill list they share.
 */
#include "engine/ads/TestAudienceNetwork.h"

#include "engine/ads/TestAudienceAd.h"

namespace furrow {

std::unique_ptr<AudienceAd> TestAudienceNetwork::createInterstitial(const std::string& placementId) {
    return std::make_unique<TestAudienceAd>(network_, placementId, false);
}

std::unique_ptr<AudienceRewardedVideoAd> TestAudienceNetwork::createRewardedVideo(const std::string& placementId) {
    return std::make_unique<TestAudienceAd>(network_, placementId, true);
}

}  // namespace furrow
