#include "game/driving/SteeringController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Gui.h"
#include "game/driving/DriveScript.h"
#include "game/driving/VehicleChoice.h"
#include "game/platform/GameServices.h"

namespace furrow {

void SteeringController::describe(ComponentRegistry& registry) {
    registry.add<SteeringController>("SteeringController")
        .field("Harvester", &SteeringController::Harvester)
        .field("vehicles", &SteeringController::vehicles)
        .field("touchRectTexture", &SteeringController::touchRectTexture)
        .operation("checkVehicles", &SteeringController::checkVehicles);
}

namespace {

constexpr float kKeyTurnPerFrame = 8.0f;
// The return to centre, per frame, as a share of the screen width (14 degrees at 800 pixels).
constexpr float kReturnPerWidth = 0.0175f;
constexpr float kRadToDeg = 57.295776f;
// The development host on macOS counts as a desktop here, besides the desktop host's own id.
constexpr int kMacDevelopmentHostId = 0;

}  // namespace

void SteeringController::checkVehicles() { Vehicle = VehicleChoice::bySlot(prefs(*this), vehicles, Vehicle); }

void SteeringController::start() {
    Vehicle = VehicleChoice::forLevel(prefs(*this), Harvester, vehicles, Vehicle);
    driveScript = Vehicle ? Vehicle->getComponent<DriveScript>() : nullptr;
    const Screen& screen = services(*this).screen;
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    sty = 0.625f * H;
    stx = 0.00625f * W;
    steeringRect = {stx, sty, 0.225f * W, 0.225f * W};
    steeringRect2 = {stx - 0.1125f * W, sty - 0.1875f * H, 0.5f * W, 0.5f * W};
    Platform = services(*this).platform.id();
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

void SteeringController::writeSteer() {
    if (driveScript) driveScript->steer = total / driveScript->divider;
}

void SteeringController::OnDown(glm::vec2 p) {
    isMouseUp = false;
    p1 = p;
    angle1 = GetAngleOfLineBetweenTwoPoints(centre(), p1);
}

void SteeringController::OnDrag(glm::vec2 p) {
    // The angle of the position stored by the last step, not of p: the wheel trails by one move.
    angle2 = GetAngleOfLineBetweenTwoPoints(centre(), p1);
    total = std::clamp(total, -kTurnLimit, kTurnLimit);
    const int a2 = static_cast<int>(angle2);
    const int a1 = static_cast<int>(angle1);
    if (a2 != a1) {
        // Both below or both above the horizontal through the centre; a step across it is dropped.
        if (a2 < 0 && a1 < 0) {
            total += static_cast<float>(std::abs(a2) - std::abs(a1));
            writeSteer();
        } else if (a2 >= 1 && a1 >= 1) {
            total += static_cast<float>(std::abs(a1) - std::abs(a2));
            writeSteer();
        }
    }
    angle1 = angle2;
    p1 = p;
}

void SteeringController::release() {
    isMouseUp = true;
    angle1 = angle2;
}

void SteeringController::update() {
    if (Platform == furrow::Platform::kDesktopHostId || Platform == kMacDevelopmentHostId) {
        readMouseAndKeys();
    } else {
        readTouches();
    }
    returnToCentre();
}

void SteeringController::readMouseAndKeys() {
    const Input& input = services(*this).input;
    const float h = input.getAxis("Horizontal");
    if (h != 0.0f) {
        isMouseUp = false;
        total += h * kKeyTurnPerFrame;
        writeSteer();
    }
    if (input.getMouseButtonDown(0)) OnDown(input.mousePosition());
    if (input.getMouseButton(0)) {
        OnDrag(input.mousePosition());
    } else if (input.getMouseButtonUp(0)) {
        release();
    }
}

void SteeringController::readTouches() {
    const Input& input = services(*this).input;
    if (input.touchCount() == 0) release();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.getTouch(i);
        if (t.phase == TouchPhase::Began && isInBounds(t.position)) {
            OnDown(t.position);
            steeringTouchPoint = i;
        }
        if (t.phase == TouchPhase::Moved && isInBounds(t.position)) {
            OnDrag(t.position);
        } else if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && i == steeringTouchPoint) {
            release();
        }
    }
}

void SteeringController::returnToCentre() {
    if (!isMouseUp || total == 0.0f) return;
    const float step = kReturnPerWidth * static_cast<float>(services(*this).screen.width);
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
    writeSteer();
}

void SteeringController::onGUI(Gui& gui) {
    total = std::clamp(total, -kTurnLimit, kTurnLimit);
    // The GUI's state is shared by every drawer of the frame: leave it as found.
    const int depth = gui.depth();
    const Color color = gui.color();
    const glm::mat3 matrix = gui.matrix();
    gui.setDepth(2);
    gui.setColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    gui.rotateAroundPivot(total, steeringRect.center());
    gui.drawTexture(steeringRect, touchRectTexture);
    gui.setMatrix(matrix);
    gui.setColor(color);
    gui.setDepth(depth);
}

}  // namespace furrow
