#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace furrow {

struct GameTime;

// Delivers the ad networks' callbacks on the game thread, as the SDKs promise: each at the start
// of a frame after the one that asked for it, once its delay in unscaled time has passed. It
// runs on while the game is suspended behind a full-screen ad. A callback belongs to an owner's
// token and is dropped once the token has gone, so a destroyed ad hears nothing more.
class AdDelivery : public EngineSystem {
public:
    using Token = std::shared_ptr<const int>;
    static Token token() { return std::make_shared<const int>(0); }

    explicit AdDelivery(const GameTime& time) : time_(time) {}

    void after(double seconds, const Token& owner, std::function<void()> callback);
    void takeInput() override;

private:
    struct Pending {
        double due;
        std::uint64_t round;
        std::weak_ptr<const int> owner;
        std::function<void()> callback;
    };
    const GameTime& time_;
    std::vector<Pending> pending_;
    std::uint64_t round_ = 0;
};

}  // namespace furrow
