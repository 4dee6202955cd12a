/*
 * Looks up the level chooser once at scene start and keeps the pointer, so a later click needs no
 * search of its own.
 */
#include "game/menus/LevelSelectionButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/menus/LevelSelection.h"

namespace furrow {

void LevelSelectionButton::describe(ComponentRegistry& registry) {
    registry.add<LevelSelectionButton>("LevelSelectionButton")
        .field("maincamera", &LevelSelectionButton::maincamera)
        .runtime("levelSelectionObj", &LevelSelectionButton::levelSelectionObj)
        .operation("GetName", &LevelSelectionButton::GetName);
}

void LevelSelectionButton::start() {
    levelSelectionObj = maincamera ? maincamera->getComponent<LevelSelection>() : nullptr;
}

void LevelSelectionButton::GetName() {
    // The name must match a level exactly as LoadLevel expects it: renaming the object changes
    // what the click asks for.
    if (levelSelectionObj) levelSelectionObj->LoadLevel(gameObject().name());
}

}  // namespace furrow
