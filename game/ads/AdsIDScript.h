#pragma once
#include <string>

#include "game/state/LevelRules.h"

namespace furrow {

// Settings shared by the screens for the run of the app: the level count and the links.
struct AdsIDScript {
    // The last level as the richer result screen and the skip-level offer count it: every
    // level the game has, so that the result screen and the skip offer serve them all.
    static inline const int totalLevel = LevelRules::kLastLevel;
    static inline const std::string CurrentGamebundleId = "com.furrow.farming";
    static inline const std::string RateUSLink = "https://play.google.com/store/apps/details?id=" + CurrentGamebundleId;
    static inline const std::string MoreApps = "https://play.google.com/store/apps/developer?id=Furrow+Games";
    static inline const std::string faceBookLink = "https://www.facebook.com/furrowgames";
};

}  // namespace furrow
