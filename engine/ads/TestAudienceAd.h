#pragma once
#include <string>

#include "engine/ads/AudienceRewardedVideoAd.h"
#include "engine/ads/TestFullScreenAd.h"

namespace furrow {

// An interstitial or a rewarded video of the local Audience Network. Its callbacks are heard
// once it is registered with a scene object. A rewarded video watched to its end is confirmed
// by the network's server, a skipped one is not; either then closes, and its screen goes.
class TestAudienceAd : public AudienceRewardedVideoAd {
public:
    TestAudienceAd(TestNetwork& network, std::string placementId, bool rewarded);

    void registerForCallbacks(GameObject&) override { registered_ = true; }
    void loadAd() override;
    bool show() override { return ad_.show(); }
    void dispose() override { ad_.dispose(); }

private:
    // Runs one of the public callbacks, if registered and set.
    void call(std::function<void()> AudienceAd::*callback);
    void ended(AdScreen::Ending ending);

    std::string placementId_;
    bool rewarded_;
    bool registered_ = false;
    TestFullScreenAd ad_;
};

}  // namespace furrow
