#include "game/driving/SteeringController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiQueries.h"
#include "game/driving/DriveScript.h"
#include "game/driving/DriverSeat.h"
#include "game/platform/GameServices.h"

namespace furrow {

void SteeringController::describe(ComponentRegistry& registry) {
    registry.add<SteeringController>("SteeringController")
        .field("Harvester", &SteeringController::Harvester)
        .field("vehicles", &SteeringController::vehicles)
        .field("touchRectTexture", &SteeringController::touchRectTexture)
        .runtime("Vehicle", &SteeringController::Vehicle)
        .runtime("driveScript", &SteeringController::driveScript)
        .runtime("stx", &SteeringController::stx)
        .runtime("sty", &SteeringController::sty)
        .runtime("steeringRect", &SteeringController::steeringRect)
        .runtime("steeringRect2", &SteeringController::steeringRect2)
        .runtime("p1", &SteeringController::p1)
        .runtime("angle1", &SteeringController::angle1)
        .runtime("angle2", &SteeringController::angle2)
        .runtime("total", &SteeringController::total)
        .runtime("isMouseUp", &SteeringController::isMouseUp)
        .runtime("Platform", &SteeringController::Platform)
        .runtime("steeringTouchPoint", &SteeringController::steeringTouchPoint)
        .operation("checkVehicles", &SteeringController::checkVehicles);
}

namespace {

// The return to centre in a frame of 1/60 s, as a share of the screen width (14 degrees at 800
// pixels); a longer or shorter frame returns it in proportion, so the wheel comes back as fast
// whatever the frame rate.
constexpr float kReturnPerWidth = 0.0175f;
constexpr float kReturnFrameSeconds = 1.0f / 60.0f;
constexpr float kRadToDeg = 57.295776f;
// The development host on macOS counts as a desktop here, besides the desktop host's own id.
constexpr int kMacDevelopmentHostId = 0;
// The wheel's top edge and its side, as shares of the screen's height and width.
constexpr float kTop = 0.625f;
constexpr float kSide = 0.225f;

}  // namespace

void SteeringController::checkVehicles() { Vehicle = DriverSeat::of(*this).pickSlot(vehicles, Vehicle); }

void SteeringController::start() {
    DriverSeat& seat = DriverSeat::of(*this);
    Vehicle = seat.pick(Harvester, vehicles);
    driveScript = Vehicle ? Vehicle->getComponent<DriveScript>() : nullptr;
    seat.wheel = this;
    layOut();
    Platform = services(*this).platform.id();
}

// The Part's placement (top at 0.625 of the height, side 0.225 of the width) wherever it fits;
// on screens wider than 5:3 it would run off the bottom, so there the side shrinks to the room
// left below the top edge and the wheel sits in the corner.
void SteeringController::layOut() {
    const Screen& screen = services(*this).screen;
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    laidOutFor_ = {screen.width, screen.height};
    // 1 where the Part's rule fits; the touch area shrinks with the wheel.
    const float fit = std::min(1.0f, (1.0f - kTop) * H / (kSide * W));
    const float side = kSide * W * fit;
    sty = kTop * H;
    stx = 0.00625f * W;
    steeringRect = {stx, sty, side, side};
    steeringRect2 = {stx - 0.1125f * W * fit, sty - 0.1875f * H, 0.5f * W * fit, 0.5f * W * fit};
}

glm::vec2 SteeringController::centre() const {
    const float H = static_cast<float>(services(*this).screen.height);
    return {stx + 0.5f * steeringRect.width, H - sty - 0.5f * steeringRect.height};
}

bool SteeringController::isInBounds(glm::vec2 p) const {
    const float H = static_cast<float>(services(*this).screen.height);
    return steeringRect2.contains({p.x, H - p.y});
}

float SteeringController::GetAngleOfLineBetweenTwoPoints(glm::vec2 a, glm::vec2 b) const {
    const float dy = b.y - a.y, dx = b.x - a.x;
    return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx))) * kRadToDeg;
}

float SteeringController::shownTurn() const {
    const float turn = driveScript ? driveScript->steer * driveScript->divider : total;
    return std::clamp(turn, -kTurnLimit, kTurnLimit);
}

void SteeringController::OnDown(glm::vec2 p) {
    held_ = true;
    isMouseUp = false;
    rebase(p);
}

void SteeringController::rebase(glm::vec2 p) {
    p1 = p;
    angle1 = GetAngleOfLineBetweenTwoPoints(centre(), p1);
}

void SteeringController::OnDrag(glm::vec2 p) {
    angle2 = GetAngleOfLineBetweenTwoPoints(centre(), p);
    total = std::clamp(total, -kTurnLimit, kTurnLimit);
    // The short way round: a step across the horizontal through the centre, where the angle
    // passes 0 or jumps from 180 to -180, turns the wheel by the angle swept like any other, so
    // however fast the pointer moves the wheel stays under it. Turning the pointer clockwise
    // (its angle falling) turns the wheel clockwise.
    total += deltaAngle(angle2, angle1);
    angle1 = angle2;
    p1 = p;
}

void SteeringController::release() {
    held_ = false;
    isMouseUp = true;
    angle1 = angle2;
}

bool SteeringController::covered() const { return services(*this).ui.modalOpen(); }

void SteeringController::update() {
    const Screen& screen = services(*this).screen;
    if (laidOutFor_ != glm::ivec2(screen.width, screen.height)) layOut();
    if (covered()) {
        // A dialog over the screen takes every touch; a wheel held when it opened lets go.
        release();
    } else {
        const Input& input = services(*this).input;
        const bool desktop = Platform == furrow::Platform::kDesktopHostId || Platform == kMacDevelopmentHostId;
        // On a desktop the primary mouse button is one more finger.
        readTouches(desktop ? input.touchesAndMouse() : input.touches());
    }
    returnToCentre();
}

// A touch takes hold where it lands on the wheel's area, unless a button or panel there takes
// it. A finger that slides onto the wheel itself from elsewhere (a pedal, as a rule; on the
// desktop the held mouse, the only finger there is) takes hold there too while none holds it:
// else the wheel, still springing back, would turn under it and be left off it.
bool SteeringController::takesHold(const Touch& t) const {
    if (t.phase == TouchPhase::Began) return isInBounds(t.position) && !services(*this).ui.takesPointer(t.position);
    const float H = static_cast<float>(services(*this).screen.height);
    return t.phase == TouchPhase::Moved && !held_ && steeringRect.contains({t.position.x, H - t.position.y});
}

void SteeringController::readTouches(const std::vector<Touch>& touches) {
    if (touches.empty()) release();
    for (size_t index = 0; index < touches.size(); ++index) {
        const Touch& t = touches[index];
        const int i = static_cast<int>(index);
        if (takesHold(t)) {
            OnDown(t.position);
            steeringTouchPoint = i;
            lastFinger_ = t.fingerId;
        }
        // Only a held wheel turns: a finger on its way in from a pedal crosses the area round the
        // wheel before it reaches the wheel and takes hold, and must leave it as it is until then.
        if (t.phase == TouchPhase::Moved && held_ && isInBounds(t.position)) {
            // A finger the wheel has not heard from turns it from where it is now, not from where
            // another finger (or this one, earlier) was handled: the wheel never jumps.
            if (t.fingerId != lastFinger_) rebase(t.position);
            lastFinger_ = t.fingerId;
            OnDrag(t.position);
        } else if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && i == steeringTouchPoint) {
            release();
        }
    }
}

void SteeringController::returnToCentre() {
    if (!isMouseUp || total == 0.0f) return;
    const float frames = services(*this).time.unscaledDeltaTime / kReturnFrameSeconds;
    const float step = kReturnPerWidth * static_cast<float>(services(*this).screen.width) * frames;
    if (total > 0.0f) {
        total -= step;
        if (total < 0.0f) {
            total = 0.0f;
            isMouseUp = false;
        }
    } else {
        total += step;
        if (total > 0.0f) {
            total = 0.0f;
            isMouseUp = false;
        }
    }
}

void SteeringController::onGUI(Gui& gui) {
    total = std::clamp(total, -kTurnLimit, kTurnLimit);
    if (covered()) return;
    // The GUI's state is shared by every drawer of the frame: leave it as found.
    const int depth = gui.depth();
    const Color color = gui.color();
    const glm::mat3 matrix = gui.matrix();
    gui.setDepth(2);
    gui.setColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    gui.rotateAroundPivot(shownTurn(), steeringRect.center());
    gui.drawTexture(steeringRect, touchRectTexture);
    gui.setMatrix(matrix);
    gui.setColor(color);
    gui.setDepth(depth);
}

}  // namespace furrow
