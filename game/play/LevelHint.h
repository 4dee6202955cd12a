#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class HudCameraScript;
class PassGuide;
class Transform;

// The level's hint: a label that says what to do next, from what the player has already done.
// `steps` holds a text for each Step in its order for the keyboard and mouse, `touchSteps` the
// same for a phone (none: `steps` serve there too). The route counter reaches `fieldRoute` when
// the last arch before the field, the silo's bay or the market is passed. Where a text holds
// "{view}", `viewHint` (on a phone `touchViewHint`) stands in its place, its "{times}" saying how
// many presses of the camera button bring the view from above; in that view it is left out.
// Where a phone's text holds "{steer}", `touchSteerHint` stands in its place, or `tiltSteerHint`
// when the player steers by tilting the phone and the wheel is not on the screen.
//
// Hitch: the implement or the trolley is not yet behind the vehicle (the combine needs none).
// Drive: on the way to the field, or towing the trolley to the bay or the market.
// Start, Work, Restart: at the field with the machine not yet on, on, and off again after work.
// Deliver: the trolley is at the bay or the market, being loaded or emptied.
// BackUp: towing, the vehicle has rolled on past the bay or the pad in line with it, and backs
// straight up onto it (BayApproach).
// Turn: at work, near a lane's end, where the guide to the next pass shows the turn onto it.
class LevelHint : public Component {
public:
    static void describe(ComponentRegistry& registry);

    enum class Step { Hitch, Drive, Start, Work, Restart, Deliver, BackUp, Turn };

    GameObject* label = nullptr;
    std::vector<std::string> steps;
    std::vector<std::string> touchSteps;
    std::string viewHint;
    std::string touchViewHint;
    std::string touchSteerHint;
    std::string tiltSteerHint;
    int fieldRoute = 0;

    // The step the player is at now.
    Step current() const;
    // What the label says at `step` (now, with the camera where it is now), on this platform.
    std::string words(Step step) const;
    // "once", "twice", "3 times".
    static std::string times(int presses);

    void start() override;
    void update() override;

private:
    // The step of a vehicle towing a trolley.
    Step towing() const;
    // `text` with its "{view}" in place.
    std::string withView(std::string text, const std::string& view) const;
    // `text` with its "{steer}" in place.
    std::string withSteering(std::string text) const;

    // The stop at the end of the route: the bay's loading point or the market's end point.
    const Transform* routeEnd() const;

    HudCameraScript* hud_ = nullptr;
    const PassGuide* guide_ = nullptr;
};

}  // namespace furrow
