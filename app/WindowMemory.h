#pragma once
#include "engine/render/Window.h"

namespace furrow {

class PreferenceStore;

// The window as the player left it, kept in the store: restored into the window's settings at
// the start and written back whenever the player resizes, moves or switches it to full screen.
class WindowMemory {
public:
    // Smaller than this a stored size is not a window the player left, and is passed over.
    static constexpr int kSmallest = 320;

    // `settings` with the stored place and, unless the command line named a size (then the
    // window opens at it, not full screen), the stored size and full screen.
    static Window::Settings restore(const PreferenceStore& store, Window::Settings settings, bool sizeGiven);
    // What the window shows now. While full screen only that is written, so that the next start
    // still knows the windowed size and place to return to.
    static void remember(const WindowControl& window, PreferenceStore& store);
};

}  // namespace furrow
