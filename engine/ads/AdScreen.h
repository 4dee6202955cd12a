#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/ads/AdPosition.h"
#include "engine/ads/AdSize.h"

namespace furrow {

// What the player sees of the ads: at most one full-screen ad at a time, which suspends the
// game while it shows, and one banner. The client shows them as house ads of the game's own;
// a headless run keeps the same state and controls without drawing them.
class AdScreen {
public:
    enum class Kind { Interstitial, Video };
    // How a full-screen ad went away: closed by the player (an interstitial), or a video
    // watched to its end or skipped.
    enum class Ending { Closed, Finished, Skipped };
    struct FullScreenAd {
        Kind kind = Kind::Interstitial;
        bool rewarded = false;
        // The network that served it, named on the screen.
        std::string network;
        std::function<void(Ending)> ended;
    };
    // A video runs this long, and may be skipped from this point on.
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kVideoSkippableAfter = 2.0f;

    virtual ~AdScreen() = default;
    // False, with nothing shown, while another full-screen ad is on the screen.
    virtual bool showFullScreen(FullScreenAd ad) = 0;
    // The full-screen ad on the screen now, if any.
    virtual std::optional<Kind> showing() const = 0;
    virtual void showBanner(AdSize size, AdPosition position) = 0;
    virtual void hideBanner() = 0;
    virtual bool bannerShowing() const = 0;
};

}  // namespace furrow
