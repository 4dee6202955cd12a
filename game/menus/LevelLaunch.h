#pragma once
#include <string_view>

namespace furrow {

class Preferences;

// A level scene named at launch plays as if it had been chosen in the level selection: the
// first level is open as after a first visit there, and "Level" holds the level's number, so
// the HUD, the camera, restart and next all know which level runs. Other scenes write nothing.
struct LevelLaunch {
    static void prepare(Preferences& store, std::string_view sceneName);
};

}  // namespace furrow
