/*
 * Turns a wanted throttle and steer into held input by one of three routes: touch controls,
 * keyboard axes, or single keys. The key route remembers what it holds between calls, so presses
 * and releases go out just on a change.
 */
#include "app/AutopilotHands.h"

#include <optional>
#include <string_view>

#include "engine/input/Input.h"

namespace furrow {

void AutopilotHands::hold(const World& world, const DriveScript& vehicle, bool keyboard, float throttle, float steer) {
    if (!keyboard) return touch_.hold(world, vehicle, throttle, steer);
    if (!keysOnly_) {
        input_.holdAxis("Vertical", throttle);
        input_.holdAxis("Horizontal", steer);
        return;
    }
    holdKey(throttleKey_, throttle > 0.0f ? "w" : throttle < 0.0f ? "s" : nullptr);
    holdKey(steerKey_, steer > 0.0f ? "d" : steer < 0.0f ? "a" : nullptr);
}

void AutopilotHands::holdKey(const char*& held, const char* key) {
    // Equal literals need not share an address, so the text is compared too; a key already down is
    // not pressed again.
    if (held == key || (held && key && std::string_view(held) == key)) return;
    if (held) input_.releaseKey(held);
    if (key) input_.pressKey(key);
    held = key;
}

void AutopilotHands::release(const World& world) {
    input_.holdAxis("Vertical", std::nullopt);
    input_.holdAxis("Horizontal", std::nullopt);
    leaveScene(world);
}

void AutopilotHands::leaveScene(const World& world) {
    holdKey(throttleKey_, nullptr);
    holdKey(steerKey_, nullptr);
    touch_.release(world);
}

}  // namespace furrow
