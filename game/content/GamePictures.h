#pragma once

namespace furrow {

// Adds the game's pictures to the texture library under the names scenes use: the steering
// wheel and the pedals, the skid mark, the ground and wood textures and the HUD's icons (white
// shapes on transparency, tinted by what draws them).
void registerGamePictures();

}  // namespace furrow
