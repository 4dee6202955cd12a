/*
 * Copies a window's place, size and full screen state to and from integer settings in the store,
 * under the same keys both ways.
 */
#include "app/WindowMemory.h"

#include "engine/store/PreferenceStore.h"
#include "game/state/SettingKeys.h"

namespace furrow {

namespace k = keys::settings;

Window::Settings WindowMemory::restore(const PreferenceStore& store, Window::Settings settings, bool sizeGiven) {
    // Presence is tested rather than value, because 0 and negative coordinates are real places, as
    // on a monitor left of the main one.
    if (store.hasKey(k::WindowX) && store.hasKey(k::WindowY))
        settings.position = glm::ivec2(store.getInt(k::WindowX), store.getInt(k::WindowY));
    if (sizeGiven) return settings;
    const int width = store.getInt(k::WindowWidth);
    const int height = store.getInt(k::WindowHeight);
    // Width and height are taken together or not at all: 320 by 160 passes, while 640 by 159
    // leaves both as they came.
    if (width >= kSmallest && height >= kSmallest / 2) {
        settings.width = width;
        settings.height = height;
    }
    settings.fullscreen = store.getInt(k::Fullscreen) == 1;
    return settings;
}

void WindowMemory::remember(const WindowControl& window, PreferenceStore& store) {
    store.setInt(k::Fullscreen, window.fullscreen() ? 1 : 0);
    if (window.fullscreen()) return;
    const glm::ivec2 size = window.size();
    const glm::ivec2 at = window.position();
    store.setInt(k::WindowWidth, size.x);
    store.setInt(k::WindowHeight, size.y);
    store.setInt(k::WindowX, at.x);
    store.setInt(k::WindowY, at.y);
}

}  // namespace furrow
