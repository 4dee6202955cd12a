/*
 * Turns a button click or a pointer release over a button's collider into a level choice.
 * LoadLevel takes the number from a name and update takes it from the button a ray hits; both end
 * in choose, which stores the number and then either loads the scene or reports the lock. start
 * has to run first, since it reads the unlock count that the choice is compared with. update also
 * runs the timers of the notice and the lock's shake.
 */
#include "game/menus/LevelSelection.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObjects.h"
#include "engine/core/SceneRequests.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/render/Camera.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/platform/GameServices.h"
#include "game/state/PrefKeys.h"
#include "game/state/SceneNames.h"

namespace furrow {

void LevelSelection::describe(ComponentRegistry& registry) {
    registry.add<LevelSelection>("LevelSelection")
        .field("levelButton", &LevelSelection::levelButton)
        .field("lockedNotice", &LevelSelection::lockedNotice)
        .runtime("hit", &LevelSelection::hit)
        .runtime("myRay", &LevelSelection::myRay)
        .runtime("levelNum", &LevelSelection::levelNum)
        .runtime("unlockLevelNum", &LevelSelection::unlockLevelNum)
        .operation("LoadLevel", &LevelSelection::LoadLevel)
        .operation("BackButton", &LevelSelection::BackButton);
}

namespace {

// As good as unlimited for any scene, and still a finite segment for the physics.
constexpr float kRayLength = 1.0e5f;

}  // namespace

void LevelSelection::start() {
    Preferences& store = prefs(*this);
    services(*this).log.write("plaer prefs" + std::to_string(store.getInt(keys::OvantAd)));
    // A stored 0 becomes 1, so level 1 is open from the first visit on.
    if (store.getInt(keys::UnlockedLevel) == 0) store.setInt(keys::UnlockedLevel, 1);
    unlockLevelNum = store.getInt(keys::UnlockedLevel);
    levelNum = 1;
    unlockLevels(unlockLevelNum);
    setLevelDefault();
}

void LevelSelection::unlockLevels(int num) {
    // Capped by the list: an unlock count of 12 with 10 buttons clears 10 overlays, and a count of
    // 0 clears none.
    const int count = std::min(num, static_cast<int>(levelButton.size()));
    for (int i = 0; i < count; ++i) {
        const Button* b = levelButton[static_cast<size_t>(i)];
        if (Transform* overlay = b ? b->transform().child(0) : nullptr) overlay->gameObject().setActive(false);
    }
}

// Choosing a level overwrites this 1 right afterwards; when LoadLevel finds no number in the name,
// the 1 stays.
void LevelSelection::setLevelDefault() {
    prefs(*this).setInt(keys::Level, 1);
    for (const Button* b : levelButton)
        if (b) b->transform().setLocalScale(glm::vec3(1.0f));
}

// While a finger is on the screen only the first touch counts and the mouse is ignored. `at` is
// set whether or not there was a release, so the caller can aim its ray every frame.
bool LevelSelection::pointerReleased(const Input& input, glm::vec2& at) {
    if (input.touchCount() > 0) {
        const Touch& first = input.getTouch(0);
        at = first.position;
        return first.phase == TouchPhase::Ended;
    }
    at = input.mousePosition();
    return input.getMouseButtonUp(0);
}

void LevelSelection::update() {
    GameServices& game = services(*this);
    shake(game.time.unscaledDeltaTime);
    // Counts down inside the condition, in unscaled time so that a changed time scale does not
    // matter. With 0.01 s left and a frame of 0.016 s it reaches -0.006 and hides the notice; the
    // first test then stops it from running again.
    if (noticeLeft_ > 0.0f && (noticeLeft_ -= game.time.unscaledDeltaTime) <= 0.0f && lockedNotice)
        lockedNotice->gameObject().setActive(false);
    GameObject* eye = game.objects.findWithTag("MainCamera");
    const Camera* camera = eye ? eye->getComponent<Camera>() : nullptr;
    // The timers have already advanced, so a missing camera stops only the picking.
    if (!camera) return;
    glm::vec2 pointer;
    const bool released = pointerReleased(game.input, pointer);
    const Screen& screen = game.screen;
    myRay = camera->screenPointToRay(pointer, {static_cast<float>(screen.width), static_cast<float>(screen.height)});
    hit = game.physics.raycast(myRay.origin, myRay.direction, kRayLength);
    if (hit && released) buttonUpFunction(*hit);
}

void LevelSelection::buttonUpFunction(const RaycastHit& rayHit) {
    for (size_t i = 0; i < levelButton.size(); ++i) {
        if (!levelButton[i] || rayHit.object != &levelButton[i]->gameObject()) continue;
        setLevelDefault();
        // The place in the list gives the level: index 0 is level 1, whatever the button is
        // called.
        choose(static_cast<int>(i) + 1);
    }
}

std::optional<int> LevelSelection::numberInName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // Fits names with a five-letter prefix: "Level7" has six characters and gives "7", "Level12"
    // has seven and gives "12". A seven-character name ending in "X7" fails the digit test below.
    const std::string digits = name.size() > 6 ? name.substr(name.size() - 2) : name.substr(name.size() - 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int number = 0;
    // The result needs no check, as the text is one or two decimal digits and cannot overflow.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

void LevelSelection::LoadLevel(const std::string& levelName) {
    setLevelDefault();
    services(*this).log.write("Level name" + levelName);
    const std::optional<int> number = numberInName(levelName);
    if (!number) {
        services(*this).log.warn("the level button \"" + levelName + "\" does not end in a level number");
        return;
    }
    choose(*number);
}

void LevelSelection::choose(int number) {
    levelNum = number;
    services(*this).log.write("Level Number " + std::to_string(levelNum) + " is Clicked ");
    // Stored before the scene is requested, so that the new scene can read the chosen number.
    prefs(*this).setInt(keys::Level, levelNum);
    nextButtonFunction();
}

void LevelSelection::nextButtonFunction() {
    services(*this).log.write("unlocked Level No = " + std::to_string(unlockLevelNum) +
                              " LevelNum = " + std::to_string(levelNum));
    if (levelNum <= unlockLevelNum) {
        services(*this).scenes.load(scenes::level(levelNum));
    } else {
        tellLocked();
    }
}

void LevelSelection::tellLocked() {
    if (lockedNotice) {
        const std::string last = std::to_string(unlockLevelNum);
        // With 4 levels open, level 5 is told to finish level 4 to open it, while level 7 is told
        // that levels open in turn and level 4 is next.
        lockedNotice->text = "Level " + std::to_string(levelNum) + " is locked: " +
                             (levelNum == unlockLevelNum + 1 ? "finish level " + last + " to open it."
                                                             : "levels open in turn, finish level " + last + " next.");
        lockedNotice->gameObject().setActive(true);
        noticeLeft_ = kNoticeSeconds;
    }
    // Puts the previous lock back in place, as it may be stopped in mid-swing when another one
    // takes over.
    if (shaken_) shaken_->position.x = 0.0f;
    const size_t index = static_cast<size_t>(levelNum - 1);
    // The lower bound matters because level 0 would wrap round to a huge unsigned index.
    const Button* card = levelNum >= 1 && index < levelButton.size() ? levelButton[index] : nullptr;
    const Transform* lock = card ? card->transform().child(0) : nullptr;
    shaken_ = lock ? lock->gameObject().getComponent<UiRect>() : nullptr;
    // Zero starts the shake; at kShakeSeconds, the initial value, it is idle.
    shakeTime_ = 0.0f;
}

void LevelSelection::shake(float dt) {
    if (!shaken_ || shakeTime_ >= kShakeSeconds) return;
    // Capping the time makes the last fade exactly 0, so the lock comes to rest at x 0.
    shakeTime_ = std::min(kShakeSeconds, shakeTime_ + dt);
    // A quick shake of the lock that dies away: "no".
    const float fade = 1.0f - shakeTime_ / kShakeSeconds;
    // At 0.1 s the fade is 0.75 and the sine about -0.59, which puts the lock about 3.5 units to
    // the negative side.
    shaken_->position.x = kShakeWidth * fade * std::sin(2.0f * 3.14159265f * kShakesPerSecond * shakeTime_);
}

void LevelSelection::BackButton() { services(*this).scenes.load(scenes::VehicleSelection); }

}  // namespace furrow
