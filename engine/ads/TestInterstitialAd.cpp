/*
 * Passes the events of a TestFullScreenAd on as AdMob ones, with shown as opening and any ending
 * as closed. Handlers are looked up at firing, so they may be added after construction.
 */
#include "engine/ads/TestInterstitialAd.h"

#include "engine/ads/AdRequest.h"

namespace furrow {

TestInterstitialAd::TestInterstitialAd(TestNetwork& network, std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), ad_(network, AdScreen::Kind::Interstitial, false) {
    ad_.onLoaded = [this] { onAdLoaded.fire(); };
    ad_.onFailed = [this](const std::string& error) { onAdFailedToLoad.fire(error); };
    ad_.onShown = [this] { onAdOpening.fire(); };
    ad_.onEnded = [this](AdScreen::Ending) { onAdClosed.fire(); };
}

void TestInterstitialAd::loadAd(const AdRequest& request) {
    ad_.load("interstitial request for \"" + adUnitId_ + "\"" + request.describe());
}

}  // namespace furrow
