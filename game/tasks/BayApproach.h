#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "game/tasks/GroundLine.h"

namespace furrow {

class Transform;

// The way into a bay, or onto a pad, that ends at a stop: along the line through the stop on its
// parent's forward axis, entered going forwards. As a person is guided into a parking bay, a vehicle
// that is already coming in along the line is led straight in (FieldLane); one beside the bay or
// across it, close enough that the line lies inside its turning circle (with a trailer behind),
// is first led back out to a point on the line beyond the bay's mouth, from where it can turn in
// square. One that has rolled on past the stop, heading on, is led back onto it reversing rather
// than round again (round is where a trailer meets the silo): near the line, straight back at the
// stop; further aside, first onto the line ahead of it, from where it backs up in line.
struct BayApproach {
    // How far short of the stop, on the line, the vehicle is led first: the bay's length and a
    // towing tractor's turning circle beyond its mouth.
    static constexpr float kRunIn = 16.0f;
    // How far aside of the line a vehicle still counts as in line: a bay's half-width and a little,
    // and half again of its distance from the stop, further out.
    static constexpr float kInLine = 2.5f;
    static constexpr float kInLineSpread = 0.5f;
    // The cosine of the widest angle to the line at which a vehicle still counts as coming in.
    static constexpr float kComingIn = 0.5f;
    // A vehicle counts as rolled past from beyond the stop's own reach along the line (the loading
    // point reaches a little past it) out to this far, heading on along the line, and no further
    // aside than `kPastBeside` (past the far side of the silo beside the bay). Within `kPastAside`
    // (a bay's half-width and a tractor's width) it is near enough to back onto the stop with a
    // little steering; further out it lines up first.
    static constexpr float kPastFrom = 1.0f;
    static constexpr float kPastReach = 20.0f;
    static constexpr float kPastAside = 5.0f;
    static constexpr float kPastBeside = 20.0f;

    // The line into a bay: from the stop along its parent's forward axis, level (a place short
    // of the stop lies at a negative distance along it). None when the stop has no parent to
    // give the line's direction.
    static std::optional<GroundLine> lineOf(const Transform& stop);

    // Where a vehicle at `from`, heading along `heading`, steers for to come in to `stop`; the stop
    // itself when it has no parent to give the line's direction.
    static glm::vec3 aim(const glm::vec3& from, const glm::vec3& heading, const Transform& stop);
    // Whether a vehicle at `from`, heading along `heading`, has rolled on past `stop`, beside the
    // line or on it, so that it should back up onto the stop.
    static bool rolledPast(const glm::vec3& from, const glm::vec3& heading, const Transform& stop);
};

}  // namespace furrow
