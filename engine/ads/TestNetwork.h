#pragma once
#include <functional>
#include <string>

#include "engine/ads/AdDelivery.h"
#include "engine/ads/AdSettings.h"

namespace furrow {

class AdScreen;
class Log;

// What the local test networks share: a load takes the settings' time, fills or fails by the
// next entry of the fill list, and says so in a later frame; each request writes one log line.
// No test network ever reaches past this machine.
class TestNetwork {
public:
    TestNetwork(std::string name, TestNetworkSettings settings, AdDelivery& delivery, AdScreen& screen, Log& log);

    // Logs "NAME: WHAT" and, after the load time, runs `filled` or `failed` with the error text.
    void request(const AdDelivery::Token& owner, const std::string& what, std::function<void()> filled,
                 std::function<void(const std::string&)> failed);
    // Runs `callback` at the start of the next frame.
    void deliver(const AdDelivery::Token& owner, std::function<void()> callback);
    AdScreen& screen() const { return screen_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    TestNetworkSettings settings_;
    AdDelivery& delivery_;
    AdScreen& screen_;
    Log& log_;
    size_t nextFill_ = 0;
};

}  // namespace furrow
