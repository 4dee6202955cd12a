/*
 * Gives a TestFullScreenAd the AdMob interstitial interface, adding the ad-unit ID for the
 * request's log line.
 */
#pragma once
#include <string>

#include "engine/ads/InterstitialAd.h"
#include "engine/ads/TestFullScreenAd.h"

namespace furrow {

// The local AdMob network's interstitial.
class TestInterstitialAd : public InterstitialAd {
public:
    TestInterstitialAd(TestNetwork& network, std::string adUnitId);

    void loadAd(const AdRequest& request) override;
    // False again once the ad is showing, until another load fills.
    bool isLoaded() const override { return ad_.state() == TestFullScreenAd::State::Loaded; }
    void show() override { ad_.show(); }
    void destroy() override { ad_.dispose(); }

private:
    std::string adUnitId_;
    TestFullScreenAd ad_;
};

}  // namespace furrow
