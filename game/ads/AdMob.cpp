/*
 * Drives the AdMob banner and interstitial through the SDK's events. The banner handlers only log,
 * while two of the interstitial's handlers also act: a close and a failed load lead back to
 * ReinitializeIterstitial(), which requests the next ad. ShowInterstitial() depends on the flags
 * these paths set. The ad objects' callbacks capture this object, which also owns the ads.
 */
#include "game/ads/AdMob.h"

#include "engine/ads/AdMobAds.h"
#include "engine/ads/AdRequest.h"
#include "engine/core/Log.h"

namespace furrow {

AdMob::AdMob(AdMobAds& sdk, Log& log) : sdk_(sdk), log_(log) {}

// Defined here because the header only forward-declares the ad types that the unique_ptr members
// delete.
AdMob::~AdMob() = default;

AdRequest AdMob::createAdRequest() const { return AdRequest::Builder().addExtra(kExtraKey, kExtraValue).build(); }

void AdMob::RequestBanner(const std::string& adID, AdSize adSize, AdPosition adPosition) {
    bannerView = sdk_.createBannerView(adID, adSize, adPosition);
    bannerView->onAdLoaded.add([this] { HandleAdLoaded(); });
    bannerView->onAdFailedToLoad.add([this](const std::string& m) { HandleAdFailedToLoad(m); });
    bannerView->onAdOpening.add([this] { HandleAdOpened(); });
    // The close event gets both the closing and the closed handler, so one close writes two lines.
    bannerView->onAdClosed.add([this] { HandleAdClosing(); });
    bannerView->onAdClosed.add([this] { HandleAdClosed(); });
    bannerView->onAdLeavingApplication.add([this] { HandleAdLeftApplication(); });
    bannerView->loadAd(createAdRequest());
}

void AdMob::RequestInterstitial(const std::string& adID) {
    // Remembered so that ReinitializeIterstitial() can ask for the same ad again; that method
    // therefore relies on an earlier call to this one.
    interstitialID = adID;
    interstitial = sdk_.createInterstitial(adID);
    interstitial->onAdLoaded.add([this] { HandleInterstitialLoaded(); });
    interstitial->onAdFailedToLoad.add([this](const std::string& m) { HandleInterstitialFailedToLoad(m); });
    interstitial->onAdOpening.add([this] { HandleInterstitialOpened(); });
    interstitial->onAdClosed.add([this] { HandleInterstitialClosing(); });
    interstitial->onAdClosed.add([this] { HandleInterstitialClosed(); });
    interstitial->onAdLeavingApplication.add([this] { HandleInterstitialLeftApplication(); });
    interstitial->loadAd(createAdRequest());
    interstitialShowed = false;
}

bool AdMob::ShowInterstitial() {
    // The same line is written when the retries have ended, so in the log it does not prove that
    // an ad was shown.
    if (interstitialShowed || interstitialStopped) {
        log_.write("Interstitial already showed");
        return false;
    }
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        interstitialShowed = true;
        return true;
    }
    log_.write("Interstitial is not ready yet.");
    return false;
}

void AdMob::ReinitializeIterstitial() {
    // The SDK's ad is destroyed explicitly before RequestInterstitial() replaces the object that
    // stands for it.
    if (interstitial) interstitial->destroy();
    RequestInterstitial(interstitialID);
    interstitialShowed = false;
}

void AdMob::HandleAdLoaded() { log_.write("HandleAdLoaded event received."); }

void AdMob::HandleAdFailedToLoad(const std::string& message) {
    log_.write("HandleFailedToReceiveAd event received with message: " + message);
}

void AdMob::HandleAdOpened() { log_.write("HandleAdOpened event received"); }

void AdMob::HandleAdClosing() { log_.write("HandleAdClosing event received"); }

void AdMob::HandleAdClosed() { log_.write("HandleAdClosed event received"); }

void AdMob::HandleAdLeftApplication() { log_.write("HandleAdLeftApplication event received"); }

void AdMob::HandleInterstitialLoaded() { log_.write("HandleInterstitialLoaded event received."); }

void AdMob::HandleInterstitialFailedToLoad(const std::string& message) {
    log_.write("HandleInterstitialFailedToLoad event received with message: " + message);
    // The failure event itself, as text.
    log_.write("AdFailedToLoadEventArgs { Message = " + message + " }");
    // Compares the count before this failure: the 20th sees 19 and is retried, the 21st sees 20
    // and stops. A successful load does not reset the count, so failures add up over the whole
    // run.
    const int before = interstitialFailedCounter++;
    if (before <= kRetriedFailures) {
        ReinitializeIterstitial();
    } else {
        interstitialStopped = true;
    }
}

void AdMob::HandleInterstitialOpened() { log_.write("HandleInterstitialOpened event received"); }

void AdMob::HandleInterstitialClosing() { log_.write("HandleInterstitialClosing event received"); }

void AdMob::HandleInterstitialClosed() {
    log_.write("HandleInterstitialClosed event received");
    ReinitializeIterstitial();
}

void AdMob::HandleInterstitialLeftApplication() { log_.write("HandleInterstitialLeftApplication event received"); }

}  // namespace furrow
