#include "app/AutopilotDriver.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/tasks/FlatDirection.h"

namespace furrow {

namespace {

constexpr double kTimeTolerance = 1e-6;
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

AutopilotDriver::AutopilotDriver(const AutopilotHandicaps& handicaps)
    : handicaps_(handicaps), sight_(handicaps.reactionSeconds), noise_(handicaps.seed) {}

std::optional<float> AutopilotDriver::offAim(const glm::vec3& from, const glm::vec3& heading, const glm::vec3& aim,
                                             float near) {
    const glm::vec3 to = flat(aim - from), ahead = flat(heading);
    if (glm::length(to) < near) return std::nullopt;
    // Positive turns take +z towards +x: clockwise seen from above, a right turn.
    return glm::degrees(std::atan2(glm::cross(ahead, to).y, glm::dot(ahead, to)));
}

float AutopilotDriver::steerTowards(const glm::vec3& from, const glm::vec3& heading, const glm::vec3& aim, float near) {
    return std::clamp(offAim(from, heading, aim, near).value_or(0.0f) / kFullLockDegrees, -1.0f, 1.0f);
}

void AutopilotDriver::forget(double now, std::string_view scene) {
    // FNV-1a of the name, beside the seed.
    std::uint64_t name = 0xCBF29CE484222325ull;
    for (const char c : scene) name = (name ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    noise_ = (static_cast<std::uint64_t>(handicaps_.seed) << 32) ^ name;
    sight_.forget();
    model_.forget();
    held_ = {};
    nextChange_ = backingOffUntil_ = 0.0;
    stuckSince_ = now;
}

void AutopilotDriver::see(const AutopilotView& view) {
    if (!sight_.empty()) model_.learn(sight_.latest(), view);
    sight_.see(view);
}

const AutopilotView* AutopilotDriver::due(double now) {
    // Nothing seen its reaction time ago yet: nothing to act on.
    if (!sight_.ready()) {
        held_ = {};
        return nullptr;
    }
    if (now + kTimeTolerance < nextChange_) return nullptr;
    if (handicaps_.rateHz > 0.0) nextChange_ = now + 1.0 / handicaps_.rateHz;
    return &sight_.seen();
}

const AutopilotDriver::Controls& AutopilotDriver::decide(const AutopilotView& view, double now) {
    held_ = {throttleFor(view), careful() ? carefulSteer(view, now) : quickSteer(view)};
    if (!careful()) return held_;
    backOffWhenStuck(view, held_);
    model_.asked(now, held_.steer);
    return held_;
}

float AutopilotDriver::throttleFor(const AutopilotView& view) const {
    switch (view.task) {
        case AutopilotView::Task::Work: return glm::length(view.velocity) > kWorkingSpeed ? 0.0f : 1.0f;
        case AutopilotView::Task::Reverse:
            // A key reverses at full throttle: it is let go past a walking pace, as it is at work.
            if (!handicaps_.keysOnly) return -kReverseThrottle;
            return glm::dot(view.velocity, view.forward) < -kReverseSpeed ? 0.0f : -1.0f;
        case AutopilotView::Task::Drive: break;
    }
    return 1.0f;
}

float AutopilotDriver::quickSteer(const AutopilotView& view) const {
    switch (view.task) {
        case AutopilotView::Task::Work: return steerTowards(view.position, view.forward, view.aim);
        // Backing up, the steering swings the tail the other way.
        case AutopilotView::Task::Reverse: return -steerTowards(view.position, -view.forward, view.aim);
        case AutopilotView::Task::Drive: break;
    }
    return steerTowards(view.position, view.forward, view.aim, view.near);
}

float AutopilotDriver::carefulSteer(const AutopilotView& seen, double now) {
    const double hold = handicaps_.rateHz > 0.0 ? 1.0 / handicaps_.rateHz : kFrameSeconds;
    const double until = now + hold + model_.settleSeconds(seen);
    const float error = aimError();
    const bool reversing = seen.task == AutopilotView::Task::Reverse;
    // What is left to turn, seen from where a steer held from now and then let go leaves the
    // vehicle; nothing for an aim it is passing.
    const auto leftToTurn = [&](float steer) {
        const SteeringModel::Pose pose = model_.carry(seen, now, steer, hold, until);
        const glm::vec3 heading = reversing ? -pose.forward : pose.forward;
        const std::optional<float> off = offAim(pose.position, heading, seen.aimFrom(pose.position), seen.near);
        return off ? std::fabs(*off - error) : 0.0f;
    };
    static constexpr float kKeys[] = {-1.0f, 0.0f, 1.0f};
    static constexpr float kParts[] = {-1.0f, -0.75f, -0.5f, -0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    float best = 0.0f, least = leftToTurn(0.0f);
    for (float steer : handicaps_.keysOnly ? std::span<const float>(kKeys) : std::span<const float>(kParts)) {
        // A change has to be worth it: it leaves the wheel alone for an error of a few degrees.
        const float cost = leftToTurn(steer) + kChangeDegrees * std::fabs(steer);
        if (cost < least) {
            least = cost;
            best = steer;
        }
    }
    return best;
}

void AutopilotDriver::backOffWhenStuck(const AutopilotView& view, Controls& controls) {
    if (view.time < backingOffUntil_) {
        controls = backOff_;
        return;
    }
    const bool moving = glm::length(view.velocity) > kStuckSpeed || view.held || controls.throttle == 0.0f;
    if (moving) {
        stuckSince_ = view.time;
    } else if (view.time - stuckSince_ > kStuckSeconds) {
        // Pushing against something that does not give: it backs off the other way and tries
        // again; backing out of a head-on push with the wheel turned across, pulling out of a
        // missed hitch straight, to line up afresh.
        const bool reversing = controls.throttle < 0.0f;
        backOff_ = {reversing ? 1.0f : -1.0f, reversing ? 0.0f : controls.steer > 0.0f ? -1.0f : 1.0f};
        backingOffUntil_ = view.time + kBackOffSeconds;
        stuckSince_ = backingOffUntil_;
        controls = backOff_;
    }
}

float AutopilotDriver::aimError() {
    if (handicaps_.noiseDegrees <= 0.0f) return 0.0f;
    // splitmix64: any seed, 0 included, gives a stream of its own, the same on every machine.
    std::uint64_t z = (noise_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const double unit = static_cast<double>(z >> 11) / 9007199254740992.0;  // 0 to 1, 53 bits
    return static_cast<float>((2.0 * unit - 1.0) * handicaps_.noiseDegrees);
}

}  // namespace furrow
