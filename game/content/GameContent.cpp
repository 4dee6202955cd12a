/*
 * Runs the models', pictures' and sounds' registration once, on the first call, through the
 * initialiser of a function-local static.
 */
#include "game/content/GameContent.h"

#include "game/content/GameModels.h"
#include "game/content/GamePictures.h"
#include "game/content/GameSounds.h"

namespace furrow {

void registerGameContent() {
    static const bool registered = [] {
        registerGameModels();
        registerGamePictures();
        registerGameSounds();
        return true;
    }();
    (void)registered;
}

}  // namespace furrow
