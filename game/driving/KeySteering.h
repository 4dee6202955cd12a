#pragma once

namespace furrow {

// The steer that the keyboard's left and right keys give a vehicle, as a share of full lock (-1
// full left to +1 full right). A held key builds it steadily to full lock in kBuildSeconds; let
// go, it comes back from full lock in kReturnSeconds; the other key first takes it back through
// the centre as fast. A tap, however short, builds it for kTapSeconds before it comes back, so
// every tap turns the vehicle alike. It counts game time, so it steers alike at any frame rate.
class KeySteering {
public:
    static constexpr float kBuildSeconds = 0.6f;
    static constexpr float kReturnSeconds = 0.3f;
    static constexpr float kTapSeconds = 0.2f;

    // One frame: `keys` is the way the keys point (-1 left, 0 none or both, +1 right), `dt` the
    // frame's game time in seconds. Returns the share.
    float advance(float keys, float dt);
    // A key is held, or the steer it gave is still coming back.
    bool engaged() const { return share_ != 0.0f || keys_ != 0.0f; }

private:
    // Towards full lock `way` for `seconds`, through the centre first if turned the other way.
    void build(float way, float seconds);
    void comeBack(float seconds);

    float share_ = 0.0f;
    float keys_ = 0.0f;
    // The part of the last tap's build still to come, and its way.
    float tapLeft_ = 0.0f;
    float tapWay_ = 0.0f;
};

}  // namespace furrow
