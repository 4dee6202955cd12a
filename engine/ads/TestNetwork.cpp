/*
 * Simulates an ad network's answers to load requests. A request is logged, takes its outcome from
 * the fill list, and hands the answer to the shared delivery queue under the owner's token.
 */
#include "engine/ads/TestNetwork.h"

#include "engine/core/Log.h"

namespace furrow {

TestNetwork::TestNetwork(std::string name, TestNetworkSettings settings, AdDelivery& delivery, AdScreen& screen,
                         Log& log)
    : name_(std::move(name)), settings_(std::move(settings)), delivery_(delivery), screen_(screen), log_(log) {
    // An empty list becomes a single fill, since request() indexes the list and divides by its
    // size.
    if (settings_.fill.empty()) settings_.fill = {true};
}

void TestNetwork::request(const AdDelivery::Token& owner, const std::string& what, std::function<void()> filled,
                          std::function<void(const std::string&)> failed) {
    log_.write(name_ + ": " + what);
    const bool fills = settings_.fill[nextFill_];
    // Wraps around: with {true, false} successive requests fill, fail, fill. The outcome is fixed
    // here, when asked, not at delivery.
    nextFill_ = (nextFill_ + 1) % settings_.fill.size();
    delivery_.after(settings_.loadSeconds, owner,
                    [fills, filled = std::move(filled), failed = std::move(failed), error = settings_.error] {
                        if (fills) {
                            filled();
                        } else {
                            failed(error);
                        }
                    });
}

void TestNetwork::deliver(const AdDelivery::Token& owner, std::function<void()> callback) {
    delivery_.after(0.0, owner, std::move(callback));
}

}  // namespace furrow
