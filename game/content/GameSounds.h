#pragma once
#include "engine/audio/ClipData.h"

namespace furrow {

// The game's sounds, synthesised with the engine's means (engine/audio/ClipSynth.h).
namespace sounds {

// A diesel idle whose loop joins without a click (every part of it repeats exactly in its
// length), so it can be pitched up from 1 to 2 as the engine revs.
ClipData idle();
// A starter's crank and the engine catching.
ClipData ignition();
// A bright rising jingle.
ClipData levelComplete();
// A falling phrase.
ClipData gameOver();
// A short tick.
ClipData click();

}  // namespace sounds

// Adds the game's sounds to the clip library under the names scenes use.
void registerGameSounds();

}  // namespace furrow
