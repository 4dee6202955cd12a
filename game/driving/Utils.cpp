/*
 * Each axis scales on its own: on a 1600 x 1200 screen, x 400 becomes 800 and y 240 becomes 600.
 */
#include "game/driving/Utils.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace furrow {

float Utils::getX(const Screen& screen, float valX) {
    return valX / 800.0f * 100.0f / 100.0f * static_cast<float>(screen.width);
}

float Utils::getY(const Screen& screen, float valY) {
    return valY / 480.0f * 100.0f / 100.0f * static_cast<float>(screen.height);
}

bool Utils::isBackKeyPressed(const Input& input) const { return input.getKeyDown("escape"); }

}  // namespace furrow
