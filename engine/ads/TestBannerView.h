#pragma once
#include <string>

#include "engine/ads/AdDelivery.h"
#include "engine/ads/AdPosition.h"
#include "engine/ads/AdSize.h"
#include "engine/ads/BannerView.h"

namespace furrow {

class TestNetwork;

// The local AdMob network's banner view. As the SDK's, it shows by itself once loaded, unless hidden.
class TestBannerView : public BannerView {
public:
    TestBannerView(TestNetwork& network, std::string adUnitId, AdSize size, AdPosition position);
    ~TestBannerView() override { destroy(); }

    void loadAd(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

private:
    void place();

    TestNetwork& network_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    AdDelivery::Token token_ = AdDelivery::token();
};

}  // namespace furrow
