#pragma once
#include <optional>

#include "app/HouseAdArt.h"
#include "engine/ads/AdScreen.h"
#include "engine/core/EngineSystem.h"

namespace furrow {

class Engine;
class HouseAdControls;

// Shows the local networks' ads as house ads, drawn over every scene (and kept, undrawn, in a
// headless run): the banner at its size and position, and one full-screen ad at a time. While
// a full-screen ad shows, the game is suspended as a phone app is behind an ad: its world,
// clock and timed sequences stand still, and only the ad's own buttons take input. An
// interstitial closes on its close button (Escape); a video runs 5 s with a progress bar and
// may be skipped after 2 s (Escape too). Closing returns the player to where they were.
class HouseAdScreen : public AdScreen, public EngineSystem {
public:
    explicit HouseAdScreen(Engine& engine);
    ~HouseAdScreen() override;

    bool showFullScreen(FullScreenAd ad) override;
    std::optional<Kind> showing() const override;
    void showBanner(AdSize size, AdPosition position) override;
    void hideBanner() override;
    bool bannerShowing() const override;

    void close();
    void skip();
    // Runs the video's time, in unscaled time.
    void takeInput() override;

private:
    void build();
    void end(Ending ending);
    void showVideoTime();

    Engine& engine_;
    std::optional<HouseAdArt::FullScreen> art_;
    // The machine of the ad on the screen.
    GameObject* machine_ = nullptr;
    GameObject* banner_ = nullptr;
    HouseAdControls* controls_ = nullptr;
    std::optional<FullScreenAd> ad_;
    float elapsed_ = 0.0f;
    int turn_ = 0;
};

}  // namespace furrow
