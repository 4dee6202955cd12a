/*
 * Writes only when the scene name yields a level number within the LevelRules range. An unlock
 * count other than 0 is left alone, so launching straight into a level keeps earlier progress.
 */
#include "game/menus/LevelLaunch.h"

#include "engine/store/Preferences.h"
#include "game/state/LevelRules.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void LevelLaunch::prepare(Preferences& store, std::string_view sceneName) {
    const auto level = scenes::levelNumber(sceneName);
    if (!level || *level < LevelRules::kFirstLevel || *level > LevelRules::kLastLevel) return;
    if (store.getInt(keys::UnlockedLevel) == 0) store.setInt(keys::UnlockedLevel, 1);
    store.setInt(keys::Level, *level);
}

}  // namespace furrow
