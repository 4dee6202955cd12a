#pragma once
#include "engine/ads/AdMobEvents.h"

namespace furrow {

class AdRequest;

// An AdMob banner view: once loaded it shows at its size and position until hidden.
class BannerView : public AdMobEvents {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Takes the banner away for good; nothing more is heard of it.
    virtual void destroy() = 0;
};

}  // namespace furrow
