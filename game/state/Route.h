#pragma once

namespace furrow {

class Preferences;

// The route counter "NextTarget": the index of the level's current route target. A level scene
// starts it at 0 and every route step raises it by one; nothing lowers it.
struct Route {
    static int current(const Preferences& store);
    static void reset(Preferences& store);
    static void step(Preferences& store);
};

}  // namespace furrow
