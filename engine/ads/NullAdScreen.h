#pragma once
#include "engine/ads/AdScreen.h"

namespace furrow {

// Where nothing can show an ad: every full-screen ad is refused and the banner stays away.
class NullAdScreen : public AdScreen {
public:
    bool showFullScreen(FullScreenAd) override { return false; }
    std::optional<Kind> showing() const override { return std::nullopt; }
    void showBanner(AdSize, AdPosition) override {}
    void hideBanner() override {}
    bool bannerShowing() const override { return false; }
};

}  // namespace furrow
