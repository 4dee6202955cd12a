#include "game/menus/ScreenShotsScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Notices.h"
#include "engine/core/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/store/Preferences.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void ScreenShotsScript::describe(ComponentRegistry& registry) {
    registry.add<ScreenShotsScript>("ScreenShotsScript").field("imagenumber", &ScreenShotsScript::imagenumber);
}

void ScreenShotsScript::start() {
    Preferences& store = prefs(*this);
    if (!store.hasKey(keys::CaptureScreenshot)) store.setInt(keys::CaptureScreenshot, 1);
}

void ScreenShotsScript::update() {
    const Input& input = services(*this).input;
    // The held button is tested first, so a frame with both inputs saves once, at the larger size.
    if (input.getMouseButton(1)) {
        save(kSizeFactor);
    } else if (services(*this).platform.isDevelopmentHost() && input.getKeyDown(kKey)) {
        save(1);
    }
}

std::string ScreenShotsScript::fileName(int number) { return "Screenshot" + std::to_string(number) + ".png"; }

void ScreenShotsScript::save(int sizeFactor) {
    services(*this).log.write("Screen Shot");
    Preferences& store = prefs(*this);
    ScreenCapture& capture = services(*this).capture;
    // A new or reset store counts from the start again: numbers whose screenshots the folder
    // holds already are passed over, so no earlier one is written over.
    int passed = 0;
    do {
        store.setInt(keys::CaptureScreenshot, store.getInt(keys::CaptureScreenshot) + 1);
        imagenumber = store.getInt(keys::CaptureScreenshot);
    } while (capture.taken(fileName(imagenumber)) && ++passed < kMostPassedOver);
    // Without a window there is no frame to save, and nothing to tell.
    if (!capture.canCapture()) return;
    const std::string problem = capture.captureInFolder(fileName(imagenumber), sizeFactor);
    if (!problem.empty()) services(*this).log.write(problem);
    // One notice however many frames the button is held: the folder, not each file.
    services(*this).notices.show(problem.empty() ? "Screenshot saved in " + capture.folder().string()
                                                 : "No screenshot: " + problem);
}

}  // namespace furrow
