#include "game/menus/LevelSelectionButton.h"

#include "engine/core/GameObject.h"
#include "game/menus/LevelSelection.h"

namespace furrow {

void LevelSelectionButton::start() { levelSelectionObj = maincamera ? maincamera->getComponent<LevelSelection>() : nullptr; }

void LevelSelectionButton::GetName() {
    if (levelSelectionObj) levelSelectionObj->LoadLevel(gameObject().name());
}

}  // namespace furrow
