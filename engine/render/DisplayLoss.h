#pragma once
#include <functional>

namespace furrow {

// When the display goes away under a running game (its X server ends, the connection breaks),
// the library that spoke to it ends the process at once, saving nothing, with a status that
// says nothing. `end` runs instead: it is to save what can be saved, say what happened and end
// the process; it must not return (if it does, the process ends with status 3).
class DisplayLoss {
public:
    // Takes effect for the display library the process has loaded (a window opened on X);
    // without one (headless, a browser's page) it only keeps `end`.
    static void onLoss(std::function<void()> end);
};

}  // namespace furrow
