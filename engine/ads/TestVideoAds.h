#pragma once
#include <map>
#include <memory>

#include "engine/ads/TestFullScreenAd.h"
#include "engine/ads/TestNetwork.h"
#include "engine/ads/VideoAds.h"

namespace furrow {

// The video-ad service on this machine. Once initialised it loads a video for the default
// placement ("video") and for "rewardedVideo", and for any other placement it is asked about; a
// placement loads again after each show, and after a failed load when it is next asked about.
// A video the player does not skip ends as the settings say: finished, skipped or failed to play.
class TestVideoAds : public VideoAds {
public:
    static constexpr const char* kDefaultPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    TestVideoAds(const VideoServiceSettings& settings, AdDelivery& delivery, AdScreen& screen, Log& log);

    bool isSupported() const override { return settings_.supported; }
    bool isInitialized() const override { return initialized_; }
    void initialize(const std::string& gameId) override;
    bool isReady(const std::string& placementId = "") override;
    void show(const std::string& placementId = "", ShowOptions options = {}) override;

private:
    struct Placement {
        std::string name;
        std::unique_ptr<TestFullScreenAd> ad;
        std::function<void(ShowResult)> result;
    };
    Placement& placement(const std::string& id);
    void load(Placement& p);
    void ended(Placement& p, AdScreen::Ending ending);
    void report(std::function<void(ShowResult)> callback, ShowResult result);

    VideoServiceSettings settings_;
    TestNetwork network_;
    Log& log_;
    bool initialized_ = false;
    std::map<std::string, Placement> placements_;
    AdDelivery::Token token_ = AdDelivery::token();
};

}  // namespace furrow
