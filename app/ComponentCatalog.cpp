/*
 * Gathers the component types of the engine and the game into one ComponentRegistry by naming them
 * as template arguments to describe. registerCatalogue gives the full set and starts with
 * registerEngineComponents, which can also be called alone where the game's types are not wanted.
 * No state is kept here: the types go into the registry passed in, while registerGameContent is
 * called without one.
 */
#include "app/ComponentCatalog.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlatformText.h"
#include "engine/ui/UiFitHeight.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdManager.h"
#include "game/ads/AddControllerScript.h"
#include "game/ads/FreeCashScript.h"
#include "game/content/GameContent.h"
#include "game/driving/DriveScript.h"
#include "game/driving/SkidSound.h"
#include "game/driving/SteeringController.h"
#include "game/driving/TouchRace.h"
#include "game/menus/DesktopSettings.h"
#include "game/menus/GuideLinesSetting.h"
#include "game/menus/ImmersiveModeEnabler.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Multires.h"
#include "game/menus/OwnershipLabel.h"
#include "game/menus/ScreenShotsScript.h"
#include "game/menus/ScrollRectSnap.h"
#include "game/menus/TractorSelection.h"
#include "game/menus/VehicleSelection.h"
#include "game/menus/VehicleSelectionController.h"
#include "game/menus/splash.h"
#include "game/play/FreeflightCamera.h"
#include "game/play/FuelOffer.h"
#include "game/play/GameOver.h"
#include "game/play/GameOverController.h"
#include "game/play/HudCameraScript.h"
#include "game/play/LevelHint.h"
#include "game/play/SkipLevelController.h"
#include "game/play/SmoothFollow2.h"
#include "game/tasks/ApproachMarkings.h"
#include "game/tasks/FollowTarget.h"
#include "game/tasks/MakeAJoint.h"
#include "game/tasks/PassGuide.h"
#include "game/tasks/Rotate.h"
#include "game/tasks/TruckJoint.h"
#include "game/tasks/rotate_me.h"

namespace furrow {

void registerEngineComponents(ComponentRegistry& registry) {
    // The static describe of a type can be reached only where its class is complete, so a new
    // component needs its header included above as well as a place in one of these lists.
    registry.describe<AudioSource>();
    registry.describe<RigidBody, BoxCollider, SphereCollider, CapsuleCollider, GroundCollider, WheelCollider,
                      CharacterJoint>();
    registry.describe<MeshFilter, MeshRenderer, Camera, Environment>();
    // Animation and Animator stand among the widgets because the lists follow the folders, and
    // both live in engine/ui.
    registry.describe<Button, UiRect, UiImage, UiFitHeight, UiText, PlatformText, UiScrollRect, Animation, Animator>();
}

void registerCatalogue(ComponentRegistry& registry) {
    // This covers the engine's types for the same registry, so a caller of registerCatalogue need
    // not call it as well.
    registerEngineComponents(registry);
    // Takes no registry, so it does not depend on which one is being filled; filling a second
    // registry through this function runs it again.
    registerGameContent();
    registry.describe<DriveScript, SkidSound, SteeringController, TouchRace>();
    // rotate_me and Rotate are two separate types with headers of their own; neither entry stands
    // in for the other.
    registry.describe<rotate_me, Rotate, FollowTarget, MakeAJoint, TruckJoint, ApproachMarkings, PassGuide>();
    registry.describe<HudCameraScript, SkipLevelController, GameOver, GameOverController, FreeflightCamera,
                      SmoothFollow2, LevelHint, FuelOffer>();
    registry.describe<splash, Multires, ScreenShotsScript, ImmersiveModeEnabler, MainMenu, DesktopSettings,
                      GuideLinesSetting, LevelSelection, LevelSelectionButton, ScrollRectSnap, VehicleSelection,
                      VehicleSelectionController, TractorSelection, OwnershipLabel>();
    registry.describe<AddControllerScript, AdManager, FreeCashScript>();
}

}  // namespace furrow
