/*
 * Maps one stored int to a switch that counts as on while its key is absent.
 */
#include "game/state/GuideLines.h"

#include "engine/store/Preferences.h"
#include "game/state/SettingKeys.h"

namespace furrow {

bool GuideLines::shown(const Preferences& store) {
    // The key is tested first, so a store without it never reaches the comparison with 0.
    return !store.hasKey(keys::settings::GuideLines) || store.getInt(keys::settings::GuideLines) != 0;
}

void GuideLines::show(Preferences& store, bool on) { store.setInt(keys::settings::GuideLines, on ? 1 : 0); }

}  // namespace furrow
