/*
 * Turns the events of one full-screen ad into the Audience Network callbacks. The constructor
 * hooks load, failure, show and end to handlers that stay silent until registerForCallbacks has
 * run. Load, show and dispose pass straight to the wrapped ad.
 */
#include "engine/ads/TestAudienceAd.h"

namespace furrow {

TestAudienceAd::TestAudienceAd(TestNetwork& network, std::string placementId, bool rewarded)
    : placementId_(std::move(placementId)),
      rewarded_(rewarded),
      ad_(network, rewarded ? AdScreen::Kind::Video : AdScreen::Kind::Interstitial, rewarded) {
    ad_.onLoaded = [this] { call(&AudienceAd::didLoad); };
    ad_.onFailed = [this](const std::string& error) {
        if (const auto event = didFailWithError; registered_ && event) event(error);
    };
    ad_.onShown = [this] { call(&AudienceAd::willLogImpression); };
    ad_.onEnded = [this](AdScreen::Ending ending) { ended(ending); };
}

void TestAudienceAd::call(std::function<void()> AudienceAd::*callback) {
    // A copy: the handler may dispose of this ad.
    if (const auto event = this->*callback; registered_ && event) event();
}

void TestAudienceAd::loadAd() {
    ad_.load(std::string(rewarded_ ? "rewarded video" : "interstitial") + " request for placement \"" + placementId_ +
             "\"");
}

// A rewarded video that did not finish runs didFail, then didClose, then activityDestroyed; an
// interstitial skips the first step.
void TestAudienceAd::ended(AdScreen::Ending ending) {
    // Copies, taken first: a handler may destroy this ad.
    const auto confirmed = ending == AdScreen::Ending::Finished ? didSucceed : didFail;
    const auto close = didClose, gone = activityDestroyed;
    if (!registered_) return;
    // Members are read before the first handler runs; from here on just the local copies are used.
    if (rewarded_ && confirmed) confirmed();
    if (close) close();
    if (gone) gone();
}

}  // namespace furrow
