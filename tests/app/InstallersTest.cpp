/*
 * Checks that an engine has its full set of services both headless and with a window, and that the
 * services tied to a device answer according to which of the two it is. The two fixtures differ
 * only in what they pass to GameFixture, while requireServices tests completeness by throwing
 * std::logic_error for a service that is not there.
 */
#include "app/Installers.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LinkOpener.h"
#include "engine/core/ScreenCapture.h"
#include "engine/core/WindowControl.h"
#include "engine/render/Fonts.h"
#include "engine/render/Overlay.h"
#include "engine/store/PreferenceStore.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The overlay's list is built only where something paints it.
bool overlayAsksForItsList(Engine& engine) {
    // The flag is captured by reference and read straight after paint, so it tells whether the
    // callback ran during that call.
    bool asked = false;
    engine.get<Overlay>().paint([&asked](Fonts&) {
        asked = true;
        return DrawList2D{};
    });
    return asked;
}

class HeadlessInstall : public GameFixture {};

class WindowedInstall : public GameFixture {
protected:
    WindowedInstall() : GameFixture(false, PlatformKind::Desktop, true, 320, 192) {}
};

TEST_F(HeadlessInstall, EveryServiceIsThereWithNullStandInsForTheDevicesTheMachineLacks) {
    requireServices(*engine);
    EXPECT_FALSE(engine->get<ScreenCapture>().canCapture());
    EXPECT_FALSE(engine->get<WindowControl>().shown());
    EXPECT_FALSE(overlayAsksForItsList(*engine)) << "nothing paints, so no list is built";
    EXPECT_TRUE(engine->get<LinkOpener>().open("https://example.org/"));
}

TEST_F(WindowedInstall, EveryServiceIsThereWithTheWindowsOwn) {
    requireServices(*engine);
    EXPECT_TRUE(engine->get<ScreenCapture>().canCapture());
    EXPECT_TRUE(engine->get<WindowControl>().shown());
    EXPECT_TRUE(overlayAsksForItsList(*engine));
}

TEST_F(HeadlessInstall, TheCheckNamesTheFirstServiceMissingBeforeInstallation) {
    // This second engine shares the fixture's registry and folder but has had nothing installed,
    // so requireServices has to throw on it.
    Engine bare(registry, Platform{}, dir.path());
    try {
        requireServices(bare);
        FAIL() << "an engine with no services passed the check";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("PreferenceStore"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace furrow::test
