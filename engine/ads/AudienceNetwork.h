#pragma once
#include <memory>
#include <string>

#include "engine/ads/AudienceAd.h"
#include "engine/ads/AudienceRewardedVideoAd.h"

namespace furrow {

// The Audience Network SDK as the game uses it: interstitials and rewarded videos for a placement ID.
class AudienceNetwork {
public:
    virtual ~AudienceNetwork() = default;
    virtual std::unique_ptr<AudienceAd> createInterstitial(const std::string& placementId) = 0;
    virtual std::unique_ptr<AudienceRewardedVideoAd> createRewardedVideo(const std::string& placementId) = 0;
};

}  // namespace furrow
