/*
 * Checks what WindowMemory keeps of a window in a preference store and what settings it hands back
 * for the next one. The tests share nothing: each gets a new store in its own temporary folder.
 * One goes through remember and then restore; the other writes the stored keys by hand and only
 * restores.
 */
#include <gtest/gtest.h>

#include "app/WindowMemory.h"
#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"
#include "tests/TestWindow.h"

namespace furrow::test {
namespace {

class WindowMemoryTest : public ::testing::Test {
protected:
    // Must stay declared before the store, whose file path is built from it; members are destroyed
    // in reverse, so the store goes first.
    TempDir dir;
    PreferenceStore store{dir / "prefs.sqlite", [](const std::string&) {}};
};

TEST_F(WindowMemoryTest, AWindowLeftFullScreenKeepsTheWindowedSizeAndPlaceToReturnTo) {
    TestWindow window;
    window.there = true;
    window.extent = {1100, 620};
    window.at = {60, 40};
    WindowMemory::remember(window, store);
    window.full = true;
    window.extent = {1920, 1080};
    window.at = {0, 0};
    // The full-screen 1920x1080 at 0,0 must not replace the 1100x620 at 60,40 remembered above.
    WindowMemory::remember(window, store);
    const Window::Settings back = WindowMemory::restore(store, Window::Settings{}, false);
    EXPECT_EQ(glm::ivec2(back.width, back.height), glm::ivec2(1100, 620));
    EXPECT_EQ(back.position, glm::ivec2(60, 40));
    EXPECT_TRUE(back.fullscreen);
    // A size on the command line opens a window of that size, still in its place.
    Window::Settings small;
    small.width = 800;
    small.height = 480;
    // With true, the 800x480 passed in wins over the stored 1100x620, and the stored full-screen
    // state is not applied either.
    const Window::Settings given = WindowMemory::restore(store, small, true);
    EXPECT_EQ(glm::ivec2(given.width, given.height), glm::ivec2(800, 480));
    EXPECT_FALSE(given.fullscreen);
    EXPECT_EQ(given.position, glm::ivec2(60, 40));
}

TEST_F(WindowMemoryTest, NothingStoredOrNoWindowWorthTheNameLeavesTheDefaults) {
    const Window::Settings fresh = WindowMemory::restore(store, Window::Settings{}, false);
    EXPECT_EQ(glm::ivec2(fresh.width, fresh.height), glm::ivec2(1280, 720));
    EXPECT_FALSE(fresh.position.has_value());
    EXPECT_FALSE(fresh.fullscreen);
    // Neither number is used: the size falls back as a pair to 1280x720.
    store.setInt("furrow.window.width", 40);
    store.setInt("furrow.window.height", 2000);
    store.setInt("furrow.window.x", 10);  // a place needs both coordinates
    const Window::Settings odd = WindowMemory::restore(store, Window::Settings{}, false);
    EXPECT_EQ(glm::ivec2(odd.width, odd.height), glm::ivec2(1280, 720));
    EXPECT_FALSE(odd.position.has_value());
}

}  // namespace
}  // namespace furrow::test
