#pragma once
#include <memory>
#include <string>

#include "engine/ads/AdPosition.h"
#include "engine/ads/AdSize.h"

namespace furrow {

class AdMobAds;
class AdRequest;
class BannerView;
class InterstitialAd;
class Log;

// The wrapper over the AdMob SDK that the ad manager owns: it requests the banner and the
// interstitial, shows the interstitial once per load, requests a fresh one after each close,
// and retries failed loads at once until the 21st failure of the run, which stops it for good.
// Every request carries "color_bg" = "9B30FF".
class AdMob {
public:
    // Failures while the count before them was at most this are retried.
    static constexpr int kRetriedFailures = 19;
    static constexpr const char* kExtraKey = "color_bg";
    static constexpr const char* kExtraValue = "9B30FF";

    AdMob(AdMobAds& sdk, Log& log);
    ~AdMob();

    std::unique_ptr<BannerView> bannerView;

    void RequestBanner(const std::string& adID, AdSize adSize, AdPosition adPosition);
    void RequestInterstitial(const std::string& adID);
    bool ShowInterstitial();
    void ReinitializeIterstitial();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosing();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosing();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

    bool stopped() const { return interstitialStopped; }
    int failures() const { return interstitialFailedCounter; }

private:
    AdRequest createAdRequest() const;

    AdMobAds& sdk_;
    Log& log_;
    std::unique_ptr<InterstitialAd> interstitial;
    bool interstitialShowed = false;
    bool interstitialStopped = false;
    int interstitialFailedCounter = 0;
    std::string interstitialID;
};

}  // namespace furrow
