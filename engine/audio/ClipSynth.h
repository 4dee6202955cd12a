#pragma once
#include <string>

#include "engine/audio/ClipData.h"

namespace furrow {

// Makes the game's clips in code. "idle" is a diesel idle whose loop joins without a click
// (every part of it repeats exactly in its length), so it can be pitched up from 1 to 2 as the
// engine revs; "ignition" is a starter's crank and the engine catching; "levelComplete" a bright
// rising jingle; "gameOver" a falling phrase; "click" a short tick.
class ClipSynth {
public:
    // Throws std::out_of_range for a name that is not one of ClipLibrary::names().
    static ClipData make(const std::string& name);

    static ClipData idle();
    static ClipData ignition();
    static ClipData levelComplete();
    static ClipData gameOver();
    static ClipData click();
};

}  // namespace furrow
