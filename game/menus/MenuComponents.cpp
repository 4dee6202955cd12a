/*
 * Registers the menu's component types under string names. Each add call ties a name to a C++
 * type, and the calls chained to it tie further names to that type's members: fields to data
 * members, operations to member functions. No component is created and no menu logic runs here;
 * the registry passed in is the only state touched. The names are separate from the C++
 * identifiers, so renaming a member in code does not rename its entry.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiText.h"
#include "game/GameComponents.h"
#include "game/menus/ImmersiveModeEnabler.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Multires.h"
#include "game/menus/ScreenShotsScript.h"
#include "game/menus/ScrollRectSnap.h"
#include "game/menus/TractorSelection.h"
#include "game/menus/VehicleSelection.h"
#include "game/menus/VehicleSelectionController.h"
#include "game/menus/splash.h"

namespace furrow {

// The registry is borrowed and filled in place. An entry has to be added before its name can be
// looked up, so this call belongs ahead of whatever resolves these names. No block uses a result
// of another.
void registerMenuComponents(ComponentRegistry& registry) {
    // Only the type is made known; it offers no field or operation by name.
    registry.add<splash>("splash");
    registry.add<Multires>("Multires").field("x", &Multires::x).field("y", &Multires::y);
    // Has one value to set by name and nothing to call.
    registry.add<ScreenShotsScript>("ScreenShotsScript").field("imagenumber", &ScreenShotsScript::imagenumber);
    // onApplicationPause writes `paused` as well, so a value set through this entry lasts only
    // until the next pause event. The Java references are not registered, because
    // HideNavigationBar fills them at run time.
    registry.add<ImmersiveModeEnabler>("ImmersiveModeEnabler")
        .operation("PinThisApp", &ImmersiveModeEnabler::PinThisApp)
        .operation("UnPinThisApp", &ImmersiveModeEnabler::UnPinThisApp)
        .field("paused", &ImmersiveModeEnabler::paused);
    // Case tells entries apart here. "Steering" and "Tilt" are fields holding objects to show or
    // hide, while "steering" and "tilt" are operations that change the mode; "soundOn" and
    // "SoundOn" differ in the same way. Changing the case of a name can therefore make it mean
    // another member. "facebook" and "playStore" lead to empty functions, so calling them has no
    // effect.
    registry.add<MainMenu>("MainMenu")
        .field("Steering", &MainMenu::Steering)
        .field("Tilt", &MainMenu::Tilt)
        .field("soundOn", &MainMenu::soundOn)
        .field("soundOff", &MainMenu::soundOff)
        .field("settingUI", &MainMenu::settingUI)
        .field("loading", &MainMenu::loading)
        .field("quitpanel", &MainMenu::quitpanel)
        .operation("Play", &MainMenu::Play)
        .operation("MoreApps", &MainMenu::MoreApps)
        .operation("rateus", &MainMenu::rateus)
        .operation("Quit", &MainMenu::Quit)
        .operation("yes", &MainMenu::yes)
        .operation("no", &MainMenu::no)
        .operation("SoundOn", &MainMenu::SoundOn)
        .operation("SoundOff", &MainMenu::SoundOff)
        .operation("steering", &MainMenu::steering)
        .operation("tilt", &MainMenu::tilt)
        .operation("SettingsButton", &MainMenu::SettingsButton)
        .operation("closeBtn", &MainMenu::closeBtn)
        .operation("facebook", &MainMenu::facebook)
        .operation("playStore", &MainMenu::playStore);
    // The order of levelButton carries meaning: the entry at index 0 stands for level 1, both for
    // hiding locks and for ray hits. The counters and the last ray are left out, as start and
    // update compute them. LoadLevel takes a string argument, BackButton none.
    registry.add<LevelSelection>("LevelSelection")
        .field("levelButton", &LevelSelection::levelButton)
        .operation("LoadLevel", &LevelSelection::LoadLevel)
        .operation("BackButton", &LevelSelection::BackButton);
    // GetName needs no argument because it passes on its own object's name, so one operation
    // serves all level buttons. maincamera has to be the object that carries LevelSelection, or
    // the clicks go nowhere.
    registry.add<LevelSelectionButton>("LevelSelectionButton")
        .field("maincamera", &LevelSelectionButton::maincamera)
        .operation("GetName", &LevelSelectionButton::GetName);
    // Offers data only. The names follow the members' mixed spelling, with "width" in lower case
    // beside "Height" with a capital.
    registry.add<ScrollRectSnap>("ScrollRectSnap")
        .field("btn", &ScrollRectSnap::btn)
        .field("center", &ScrollRectSnap::center)
        .field("width", &ScrollRectSnap::width)
        .field("Height", &ScrollRectSnap::Height)
        .field("speed", &ScrollRectSnap::speed);
    // "leftButton" and "rightButton" are fields, "LeftButton" and "RightButton" the operations;
    // only the first letter separates them. Prices are registered for vehicles 2 and 3 only.
    // "insuficientCash" is spelled like its member, and a lookup has to use that same spelling.
    registry.add<VehicleSelection>("VehicleSelection")
        .field("leftButton", &VehicleSelection::leftButton)
        .field("rightButton", &VehicleSelection::rightButton)
        .field("selectButton", &VehicleSelection::selectButton)
        .field("totalEarningTxt", &VehicleSelection::totalEarningTxt)
        .field("unlockDialog", &VehicleSelection::unlockDialog)
        .field("insuficientCash", &VehicleSelection::insuficientCash)
        .field("isLocked", &VehicleSelection::isLocked)
        .field("buyBtn", &VehicleSelection::buyBtn)
        .field("List", &VehicleSelection::List)
        .field("Vehicle2Price", &VehicleSelection::Vehicle2Price)
        .field("Vehicle3Price", &VehicleSelection::Vehicle3Price)
        .field("selectedVehicle", &VehicleSelection::selectedVehicle)
        .field("Car_Specs", &VehicleSelection::Car_Specs)
        .operation("LeftButton", &VehicleSelection::LeftButton)
        .operation("RightButton", &VehicleSelection::RightButton)
        .operation("NextButton", &VehicleSelection::NextButton)
        .operation("HomeButton", &VehicleSelection::HomeButton)
        .operation("BuyButton", &VehicleSelection::BuyButton)
        .operation("yesButton", &VehicleSelection::yesButton)
        .operation("noButton", &VehicleSelection::noButton)
        .operation("OKButton", &VehicleSelection::OKButton);
    // Prices run up to vehicle 4 here, one further than in VehicleSelection. "SelectBUtton" and
    // "InSufcientCashDialogOkButton" are lookup keys as they stand: correcting the spelling here
    // alone would leave users of the old name without a match. This "LoadLevel" points to the
    // controller's own method, not to the one of LevelSelection.
    registry.add<VehicleSelectionController>("VehicleSelectionController")
        .field("leftButton", &VehicleSelectionController::leftButton)
        .field("rightButton", &VehicleSelectionController::rightButton)
        .field("totalEarningText", &VehicleSelectionController::totalEarningText)
        .field("lockedImage", &VehicleSelectionController::lockedImage)
        .field("isLocked", &VehicleSelectionController::isLocked)
        .field("loading", &VehicleSelectionController::loading)
        .field("List", &VehicleSelectionController::List)
        .field("Vehicle2Price", &VehicleSelectionController::Vehicle2Price)
        .field("Vehicle3Price", &VehicleSelectionController::Vehicle3Price)
        .field("Vehicle4Price", &VehicleSelectionController::Vehicle4Price)
        .field("selectedVehicle", &VehicleSelectionController::selectedVehicle)
        .field("unlockDialogAnimator", &VehicleSelectionController::unlockDialogAnimator)
        .field("insufficientCashDialogAnimator", &VehicleSelectionController::insufficientCashDialogAnimator)
        .operation("LeftButton", &VehicleSelectionController::LeftButton)
        .operation("RightButton", &VehicleSelectionController::RightButton)
        .operation("SelectBUtton", &VehicleSelectionController::SelectBUtton)
        .operation("UnLockedDialogYesButton", &VehicleSelectionController::UnLockedDialogYesButton)
        .operation("UnLockedDialogNoButton", &VehicleSelectionController::UnLockedDialogNoButton)
        .operation("InSufcientCashDialogOkButton", &VehicleSelectionController::InSufcientCashDialogOkButton)
        .operation("LoadLevel", &VehicleSelectionController::LoadLevel);
    // "NextButton", "HomeButton" and "BuyButton" also occur under VehicleSelection, but these
    // entries are bound to TractorSelection's members, so a change to one class's handler does not
    // reach the other.
    registry.add<TractorSelection>("TractorSelection")
        .field("Tractors", &TractorSelection::Tractors)
        .field("leftBtn", &TractorSelection::leftBtn)
        .field("unlockDialogue", &TractorSelection::unlockDialogue)
        .operation("NextButton", &TractorSelection::NextButton)
        .operation("HomeButton", &TractorSelection::HomeButton)
        .operation("BuyButton", &TractorSelection::BuyButton)
        .operation("Set", &TractorSelection::Set);
}

}  // namespace furrow
