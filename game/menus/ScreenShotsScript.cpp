#include "game/menus/ScreenShotsScript.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ScreenCapture.h"
#include "engine/input/Input.h"
#include "game/platform/Prefs.h"
#include "game/state/PrefKeys.h"

namespace furrow {

void ScreenShotsScript::describe(ComponentRegistry& registry) {
    registry.add<ScreenShotsScript>("ScreenShotsScript").field("imagenumber", &ScreenShotsScript::imagenumber);
}

void ScreenShotsScript::start() {
    PreferenceStore& store = prefs(*this);
    if (!store.hasKey(keys::CaptureScreenshot)) store.setInt(keys::CaptureScreenshot, 1);
}

void ScreenShotsScript::update() {
    const Input* input = engine().find<Input>();
    if (!input || !input->getMouseButton(1)) return;
    engine().log().write("Screen Shot");
    PreferenceStore& store = prefs(*this);
    store.setInt(keys::CaptureScreenshot, store.getInt(keys::CaptureScreenshot) + 1);
    imagenumber = store.getInt(keys::CaptureScreenshot);
    ScreenCapture* capture = engine().find<ScreenCapture>();
    if (!capture) return;
    // The game's data folder, where the preference store lives, is where captures land.
    const auto file = store.file().parent_path() / ("Screenshot" + std::to_string(imagenumber) + ".png");
    const std::string problem = capture->capture(file, kSizeFactor);
    if (!problem.empty()) engine().log().write(problem);
}

}  // namespace furrow
