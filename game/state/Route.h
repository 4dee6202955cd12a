#pragma once

namespace furrow {

class PreferenceStore;

// The route counter "NextTarget": the index of the level's current route target. A level scene
// starts it at 0 and every route step raises it by one; nothing lowers it.
struct Route {
    static int current(const PreferenceStore& store);
    static void reset(PreferenceStore& store);
    static void step(PreferenceStore& store);
};

}  // namespace furrow
