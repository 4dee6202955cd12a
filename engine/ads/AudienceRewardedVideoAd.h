#pragma once
#include "engine/ads/AudienceAd.h"

namespace furrow {

// An Audience Network rewarded video, which also hears whether the network's server confirmed
// the reward.
class AudienceRewardedVideoAd : public AudienceAd {
public:
    std::function<void()> didSucceed;
    std::function<void()> didFail;
};

}  // namespace furrow
