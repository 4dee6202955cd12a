/*
 * Keeps two buttons in step with the stored guide setting. start reads the setting to choose the
 * button shown, while each button's operation writes the new value and then swaps the buttons.
 */
#include "game/menus/GuideLinesSetting.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/platform/GameServices.h"
#include "game/state/GuideLines.h"

namespace furrow {

void GuideLinesSetting::describe(ComponentRegistry& registry) {
    registry.add<GuideLinesSetting>("GuideLinesSetting")
        .field("guideOn", &GuideLinesSetting::guideOn)
        .field("guideOff", &GuideLinesSetting::guideOff)
        .operation("HideGuideLines", &GuideLinesSetting::HideGuideLines)
        .operation("ShowGuideLines", &GuideLinesSetting::ShowGuideLines);
}

void GuideLinesSetting::start() { showButtons(GuideLines::shown(prefs(*this))); }

// One flag drives both objects with opposite values, so they cannot both be switched on by a call.
void GuideLinesSetting::showButtons(bool on) {
    setActive(guideOn, on);
    setActive(guideOff, !on);
}

void GuideLinesSetting::HideGuideLines() {
    GuideLines::show(prefs(*this), false);
    showButtons(false);
}

void GuideLinesSetting::ShowGuideLines() {
    GuideLines::show(prefs(*this), true);
    showButtons(true);
}

}  // namespace furrow
