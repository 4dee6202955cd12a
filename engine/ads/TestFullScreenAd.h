#pragma once
#include <functional>
#include <string>

#include "engine/ads/AdDelivery.h"
#include "engine/ads/AdScreen.h"

namespace furrow {

class TestNetwork;

// One full-screen ad of a local test network: it loads (filling or failing), shows once over
// the whole screen, and ends when the player closes or skips it or a video runs out. Every
// event reaches its owner in a later frame, never after dispose().
class TestFullScreenAd {
public:
    enum class State { Idle, Loading, Loaded, Showing };

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onShown;
    std::function<void(AdScreen::Ending)> onEnded;

    TestFullScreenAd(TestNetwork& network, AdScreen::Kind kind, bool rewarded);
    ~TestFullScreenAd() { dispose(); }
    TestFullScreenAd(const TestFullScreenAd&) = delete;
    TestFullScreenAd& operator=(const TestFullScreenAd&) = delete;

    // `what` names the request in the network's log line. A load under way is replaced.
    void load(const std::string& what);
    // False unless loaded and the screen is free.
    bool show();
    // For good: a disposed ad neither loads nor shows again.
    void dispose();
    State state() const { return state_; }

private:
    void deliver(const std::function<void()>& event);

    TestNetwork& network_;
    AdScreen::Kind kind_;
    bool rewarded_;
    State state_ = State::Idle;
    bool disposed_ = false;
    AdDelivery::Token token_ = AdDelivery::token();
};

}  // namespace furrow
