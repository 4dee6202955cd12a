/*
 * Simulates a video-ad service in which each placement owns one full-screen ad that is loaded
 * ahead, shown on request and loaded again when it ends. A show that starts keeps the caller's
 * callback in its placement until the ending arrives; one that cannot start sends Failed through
 * the network in a later frame. Nothing loads or shows until initialize has run on a supported
 * service.
 */
#include "engine/ads/TestVideoAds.h"

#include "engine/core/Log.h"

namespace furrow {

TestVideoAds::TestVideoAds(const VideoServiceSettings& settings, AdDelivery& delivery, AdScreen& screen, Log& log)
    : settings_(settings), network_("Ovant test service", settings, delivery, screen, log), log_(log) {}

void TestVideoAds::initialize(const std::string& gameId) {
    if (initialized_ || !settings_.supported) return;
    initialized_ = true;
    log_.write(network_.name() + ": initialised for game \"" + gameId + "\"");
    load(placement(kDefaultPlacement));
    load(placement(kRewardedPlacement));
}

TestVideoAds::Placement& TestVideoAds::placement(const std::string& id) {
    const std::string name = id.empty() ? kDefaultPlacement : id;
    auto it = placements_.find(name);
    if (it != placements_.end()) return it->second;
    Placement& p = placements_[name];
    p.name = name;
    p.ad = std::make_unique<TestFullScreenAd>(network_, AdScreen::Kind::Video, name == kRewardedPlacement);
    // The handler may keep a reference to the placement because std::map does not move its
    // elements when others are inserted.
    p.ad->onEnded = [this, &p](AdScreen::Ending ending) { ended(p, ending); };
    return p;
}

void TestVideoAds::load(Placement& p) { p.ad->load("video request for placement \"" + p.name + "\""); }

bool TestVideoAds::isReady(const std::string& placementId) {
    if (!initialized_) return false;
    Placement& p = placement(placementId);
    if (p.ad->state() == TestFullScreenAd::State::Idle) load(p);
    // The state is read again after the load was started, so the answer follows the ad as it now
    // stands.
    return p.ad->state() == TestFullScreenAd::State::Loaded;
}

void TestVideoAds::show(const std::string& placementId, ShowOptions options) {
    if (!isReady(placementId)) return report(std::move(options.resultCallback), ShowResult::Failed);
    Placement& p = placement(placementId);
    if (settings_.result == ShowResult::Failed) {
        // The video cannot play: the placement fetches another.
        load(p);
        return report(std::move(options.resultCallback), ShowResult::Failed);
    }
    if (!p.ad->show()) return report(std::move(options.resultCallback), ShowResult::Failed);
    p.result = std::move(options.resultCallback);
}

void TestVideoAds::ended(Placement& p, AdScreen::Ending ending) {
    // The callback leaves the placement before it runs, so a result stored during the call is not
    // wiped afterwards.
    const auto callback = std::move(p.result);
    p.result = nullptr;
    load(p);
    // A skip by the player wins over the configured result.
    if (callback) callback(ending == AdScreen::Ending::Skipped ? ShowResult::Skipped : settings_.result);
}

void TestVideoAds::report(std::function<void(ShowResult)> callback, ShowResult result) {
    // Delivered by the network, not called here, so the caller's callback does not run inside its
    // own show().
    if (callback) network_.deliver(token_, [callback = std::move(callback), result] { callback(result); });
}

}  // namespace furrow
