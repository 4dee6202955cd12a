/*
 * Loads a banner through the network and shows it while it is both loaded and visible. A finished
 * load, show and hide each set one flag and then call place, which works out the screen's state
 * from both. So a view hidden during its load stays hidden when the ad arrives.
 */
#include "engine/ads/TestBannerView.h"

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdScreen.h"
#include "engine/ads/TestNetwork.h"

namespace furrow {

namespace {

const char* sizeName(AdSize size) {
    switch (size) {
        case AdSize::Banner: return "Banner";
        case AdSize::MediumRectangle: return "MediumRectangle";
        case AdSize::IABBanner: return "IABBanner";
        case AdSize::Leaderboard: return "Leaderboard";
        case AdSize::SmartBanner: break;
    }
    return "SmartBanner";
}

}  // namespace

TestBannerView::TestBannerView(TestNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(network), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void TestBannerView::loadAd(const AdRequest& request) {
    if (!token_) return;
    network_.request(
        token_, std::string("banner request (") + sizeName(size_) + ") for \"" + adUnitId_ + "\"" + request.describe(),
        [this] {
            loaded_ = true;
            place();
            // Comes last, as a handler may destroy this view.
            onAdLoaded.fire();
        },
        [this](const std::string& error) { onAdFailedToLoad.fire(error); });
}

void TestBannerView::place() {
    if (loaded_ && visible_) {
        network_.screen().showBanner(size_, position_);
    } else {
        network_.screen().hideBanner();
    }
}

void TestBannerView::show() {
    visible_ = true;
    if (token_) place();
}

void TestBannerView::hide() {
    visible_ = false;
    if (token_) place();
}

void TestBannerView::destroy() {
    if (!token_) return;
    // The empty token marks the view as destroyed and drops loads still under way; a second call,
    // such as the destructor's, then returns early.
    token_.reset();
    loaded_ = false;
    network_.screen().hideBanner();
}

}  // namespace furrow
