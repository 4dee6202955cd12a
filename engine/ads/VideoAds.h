#pragma once
#include <functional>
#include <string>

#include "engine/ads/ShowResult.h"

namespace furrow {

// The video-ad service as the game uses it. A placement is named; the empty name stands for
// the default one. Each placement is ready once it has loaded a video, and again after a show.
class VideoAds {
public:
    struct ShowOptions {
        std::function<void(ShowResult)> resultCallback;
    };

    virtual ~VideoAds() = default;
    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId) = 0;
    // A placement that is neither ready nor loading starts loading when asked.
    virtual bool isReady(const std::string& placementId = "") = 0;
    virtual void show(const std::string& placementId = "", ShowOptions options = {}) = 0;
};

}  // namespace furrow
