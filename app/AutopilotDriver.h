#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "app/AutopilotHandicaps.h"
#include "app/AutopilotSight.h"
#include "app/SteeringModel.h"

namespace furrow {

// The autopilot's judgement: from what it sees of its vehicle and task, which inputs it gives,
// and when. Without handicaps it acts on each frame's view at once, the steer in proportion to
// the aim's angle. Held to a person's limits (AutopilotHandicaps) it drives as a careful person
// does under them: it acts on what it saw its reaction time ago, carried on to now through the
// steer it gave since (SteeringModel); at each change it may make, it gives the steer that will
// leave the least to turn once held and let go, and leaves the wheel alone for an error not
// worth a change; it lines up on a target until close; pushing against something that does not
// give, it backs off and tries again.
class AutopilotDriver {
public:
    struct Controls {
        float throttle = 0.0f;  // ahead above 0, reverse below
        float steer = 0.0f;     // -1 full left to +1 full right
    };

    // Past this many degrees off its aim the wheel is at full lock (without handicaps).
    static constexpr float kFullLockDegrees = 15.0f;
    // Closer than this a target no longer steers: the vehicle runs on straight through it.
    static constexpr float kNearMetres = 8.0f;
    // Held to a person's limits it lines up on a target till it is this near.
    static constexpr float kCarefulNearMetres = 4.0f;
    static constexpr float kReverseThrottle = 0.4f;
    // Reversing by the keys alone it keeps under this speed (metres a second).
    static constexpr float kReverseSpeed = 1.5f;
    // Working, it keeps to this speed (metres a second), as a careful driver would.
    static constexpr float kWorkingSpeed = 5.0f;
    // What a full change of steer must gain, in degrees of turn left, to be worth making.
    static constexpr float kChangeDegrees = 2.0f;
    // Slower than this for so long with the throttle held, it is stuck, and backs off so long.
    static constexpr float kStuckSpeed = 1.0f;
    static constexpr double kStuckSeconds = 1.5;
    static constexpr double kBackOffSeconds = 1.5;

    explicit AutopilotDriver(const AutopilotHandicaps& handicaps);

    // The steering (-1 to 1) that turns `heading` towards `aim`, on the ground plane: full lock
    // for an aim behind. None for an aim nearer than `near`, which the vehicle is passing.
    static float steerTowards(const glm::vec3& from, const glm::vec3& heading, const glm::vec3& aim, float near = 0.0f);
    // Degrees from `heading` round to `aim`, positive to the right; none for an aim nearer than `near`.
    static std::optional<float> offAim(const glm::vec3& from, const glm::vec3& heading, const glm::vec3& aim,
                                       float near = 0.0f);

    // How near a target stops steering, as it drives.
    float nearMetres() const { return careful() ? kCarefulNearMetres : kNearMetres; }
    // Whether it sees what it does at once (no reaction time).
    bool quick() const { return handicaps_.reactionSeconds <= 0.0; }

    // A new scene at `now`: forgets what it saw and gave. The aims' errors in a scene follow
    // from the seed and the scene's name, not from the levels played before it.
    void forget(double now, std::string_view scene);
    // Sees this frame's view, and learns the vehicle's feel from it.
    void see(const AutopilotView& view);
    // The view to act on now; none while it keeps the inputs it holds (it changes them at most
    // at its rate, and only once it has seen something its reaction time ago).
    const AutopilotView* due(double now);
    // The inputs for the view it acts on, which it holds from now on.
    const Controls& decide(const AutopilotView& view, double now);
    const Controls& held() const { return held_; }

    // Held to a person's limits: it drives as a careful person does.
    bool careful() const { return handicaps_.any(); }

private:
    float throttleFor(const AutopilotView& view) const;
    float quickSteer(const AutopilotView& view) const;
    float carefulSteer(const AutopilotView& seen, double now);
    void backOffWhenStuck(const AutopilotView& view, Controls& controls);
    // The next aim's error, in degrees.
    float aimError();

    AutopilotHandicaps handicaps_;
    AutopilotSight sight_;
    SteeringModel model_;
    Controls held_;
    double nextChange_ = 0.0;
    double stuckSince_ = 0.0, backingOffUntil_ = 0.0;
    Controls backOff_;
    std::uint64_t noise_;
};

}  // namespace furrow
