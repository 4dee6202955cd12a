/*
 * Moves one ad from Idle through Loading and Loaded to Showing and back to Idle, so each showing
 * needs a load of its own. Its events go through the network under token_, and replacing or
 * releasing that token silences those still waiting.
 */
#include "engine/ads/TestFullScreenAd.h"

#include "engine/ads/TestNetwork.h"

namespace furrow {

TestFullScreenAd::TestFullScreenAd(TestNetwork& network, AdScreen::Kind kind, bool rewarded)
    : network_(network), kind_(kind), rewarded_(rewarded) {}

void TestFullScreenAd::deliver(const std::function<void()>& event) {
    network_.deliver(token_, [event] {
        if (event) event();
    });
}

void TestFullScreenAd::load(const std::string& what) {
    if (disposed_ || state_ == State::Showing) return;
    // A new token drops what the load before this one would still have said.
    token_ = AdDelivery::token();
    state_ = State::Loading;
    network_.request(
        token_, what,
        [this] {
            state_ = State::Loaded;
            // Copies: the owner may destroy this ad in its handler.
            if (const auto event = onLoaded) event();
        },
        [this](const std::string& error) {
            state_ = State::Idle;
            if (const auto event = onFailed) event(error);
        });
}

bool TestFullScreenAd::show() {
    if (state_ != State::Loaded) return false;
    AdScreen::FullScreenAd ad{kind_, rewarded_, network_.name(), nullptr};
    // Holds the token weakly: the screen may still have this function when the ad is gone, and
    // `this` must not be touched then.
    ad.ended = [this, alive = std::weak_ptr<const int>(token_)](AdScreen::Ending ending) {
        if (alive.expired()) return;
        state_ = State::Idle;
        network_.deliver(token_, [this, ending] {
            if (const auto event = onEnded) event(ending);
        });
    };
    // When refused, the ad stays Loaded and show can be tried again.
    if (!network_.screen().showFullScreen(std::move(ad))) return false;
    state_ = State::Showing;
    deliver(onShown);
    return true;
}

void TestFullScreenAd::dispose() {
    // Needed besides the token, because load would otherwise make a new one and bring the ad back.
    disposed_ = true;
    token_.reset();
    state_ = State::Idle;
}

}  // namespace furrow
