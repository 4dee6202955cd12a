#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/render/Material.h"
#include "engine/ui/Rect.h"

namespace furrow {

class DriveScript;
class GameObject;

// The on-screen steering wheel in the lower left of the screen. One finger (on a desktop, the
// primary mouse button as a finger) turns it by the angle it sweeps about the centre, so the wheel
// stays under the finger; released, it springs back to centre at a steady rate. Its rotation over the drive
// controller's `divider` is the steer angle that the drive controller takes from it (see DriverInputs). It always shows
// the steer applied, whichever control gave it: turning left, it turns anticlockwise. A finger held on a pedal
// takes hold of the wheel when it slides onto it; so the mouse, a single finger, drives and steers at once, as two
// thumbs do on a phone. It is laid out again whenever the screen's size changes, and while a
// dialog covers the screen it neither takes touches nor shows. Pointer positions are in pointer space (origin bottom
// left), the rectangles in GUI space.
class SteeringController : public Component {
public:
    static void describe(ComponentRegistry& registry);

    GameObject* Harvester = nullptr;
    std::vector<GameObject*> vehicles;
    TextureRef touchRectTexture;

    GameObject* Vehicle = nullptr;
    DriveScript* driveScript = nullptr;
    float stx = 0.0f, sty = 0.0f;
    Rect steeringRect;
    Rect steeringRect2;
    glm::vec2 p1{0.0f};
    float angle1 = 0.0f, angle2 = 0.0f;
    // The wheel's rotation in degrees, clockwise on screen; kept within -270 to +270.
    float total = 0.0f;
    bool isMouseUp = false;
    int Platform = 0;
    int steeringTouchPoint = 0;

    static constexpr float kTurnLimit = 270.0f;

    // Takes hold of the wheel at a pointer position.
    void OnDown(glm::vec2 p);
    // Turns the wheel by the angle the pointer swept about the centre since the last position.
    void OnDrag(glm::vec2 p);
    bool isInBounds(glm::vec2 p) const;
    // The direction from a to b in degrees (-180 to 180; 0 right, 90 up in pointer space).
    float GetAngleOfLineBetweenTwoPoints(glm::vec2 a, glm::vec2 b) const;
    void checkVehicles();

    // Whether the wheel steers `vehicle` (it feeds the driven vehicle only) and is in use.
    bool feeds(const DriveScript& vehicle) const { return driveScript == &vehicle && isActiveAndEnabled(); }
    // The turn drawn: the applied steer times the divider, within the turn limit.
    float shownTurn() const;
    // The wheel's centre in pointer space.
    glm::vec2 centre() const;

    void start() override;
    void update() override;
    void onGUI(Gui& gui) override;

private:
    void layOut();
    bool covered() const;
    void readTouches(const std::vector<Touch>& touches);
    bool takesHold(const Touch& touch) const;
    void release();
    // Turns from `p` on, without taking hold.
    void rebase(glm::vec2 p);
    void returnToCentre();

    glm::ivec2 laidOutFor_{0};
    // Between a touch taking hold and its release.
    bool held_ = false;
    // The finger whose position the wheel last handled.
    std::optional<int> lastFinger_;
};

}  // namespace furrow
