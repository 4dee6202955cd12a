#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace furrow {

class Button;
class Input;
class UiRect;
class UiText;

// The level selection screen: one button per level, in level order; levels up to the saved
// unlock count lose their lock overlay (each button's first child). A level is chosen by a
// button's name (its click) or by a pointer ray that meets a button's collider; an open level's
// scene loads at once, a locked one is remembered under "Level" and the player is told: the
// card's lock shakes and `lockedNotice` says which level opens it, for a few seconds.
class LevelSelection : public Component {
public:
    static void describe(ComponentRegistry& registry);

    std::vector<Button*> levelButton;
    std::optional<RaycastHit> hit;
    Ray myRay;
    int levelNum = 1;
    int unlockLevelNum = 0;
    // The line that tells why a locked level did not open (hidden until then).
    UiText* lockedNotice = nullptr;

    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeWidth = 8.0f;  // reference units each way
    static constexpr float kShakesPerSecond = 9.0f;

    void start() override;
    void update() override;

    // Chooses the level that ends the name ("Level7" is level 7).
    void LoadLevel(const std::string& levelName);
    void BackButton();

private:
    // The level number a button's name carries: its last two characters when it is longer
    // than six, else its last one; nothing when they are not decimal digits.
    static std::optional<int> numberInName(const std::string& name);
    void unlockLevels(int num);
    void setLevelDefault();
    void buttonUpFunction(const RaycastHit& hit);
    void nextButtonFunction();
    void choose(int number);
    void tellLocked();
    void shake(float dt);
    // The primary pointer (the first finger on the screen, else the mouse): where it is, and
    // whether it was let go this frame.
    static bool pointerReleased(const Input& input, glm::vec2& at);

    float noticeLeft_ = 0.0f;
    float shakeTime_ = kShakeSeconds;
    UiRect* shaken_ = nullptr;
};

}  // namespace furrow
