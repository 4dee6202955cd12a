#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Euler.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/menus/LevelSelection.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

constexpr int kLevels = 21;

// The game's own level selection scene, with its 21 buttons.
class LevelSelectionTest : public GameFixture {
protected:
    LevelSelectionTest() : GameFixture(true) {}
    void enter() {
        load("Level Selection");
        frames(1);
    }
    std::string button(int level) { return "Ui/Row/Content/Level" + std::to_string(level); }
    bool locked(int level) { return path(button(level) + "/Lock").activeSelf(); }
    void choose(int level) {
        component<Button>(button(level)).fire(Button::Event::Click);
        // The scene change takes effect during a frame, so current() can be read after this.
        frames(1);
    }
    LevelSelection& screen() { return component<LevelSelection>("Main Camera"); }
};

TEST_F(LevelSelectionTest, AFirstRunOpensLevelOneOnlyAndChoosingItLoadsItsScene) {
    enter();
    // The log shows the value as it was read, 0 from a store without the key, before it is raised
    // to 1.
    EXPECT_TRUE(engine->log().seen("plaer prefs0"));
    EXPECT_EQ(store->getInt("UnlockedLevel"), 1);
    EXPECT_EQ(store->getInt("Level"), 1);
    ASSERT_EQ(screen().levelButton.size(), static_cast<size_t>(kLevels));
    EXPECT_FALSE(locked(1));
    for (int level = 2; level <= kLevels; ++level) EXPECT_TRUE(locked(level)) << "level " << level;
    choose(1);
    EXPECT_TRUE(engine->log().seen("Level nameLevel1"));
    EXPECT_TRUE(engine->log().seen("Level Number 1 is Clicked "));
    EXPECT_TRUE(engine->log().seen("unlocked Level No = 1 LevelNum = 1"));
    EXPECT_EQ(current(), "Level1");
    EXPECT_EQ(store->getInt("Level"), 1);
}

TEST_F(LevelSelectionTest, FiveOpenLevelsAndALockedChoiceIsRememberedButNotLoaded) {
    store->setInt("UnlockedLevel", 5);
    store->setInt("Level", 9);
    enter();
    EXPECT_EQ(store->getInt("Level"), 1) << "coming back resets the level before any choice";
    for (int level = 1; level <= kLevels; ++level) EXPECT_EQ(locked(level), level > 5) << "level " << level;
    choose(6);
    EXPECT_EQ(store->getInt("Level"), 6);
    frames(2);
    EXPECT_EQ(current(), "Level Selection");
    EXPECT_TRUE(engine->log().seen("unlocked Level No = 5 LevelNum = 6"));
    choose(5);
    EXPECT_EQ(store->getInt("Level"), 5);
    EXPECT_EQ(current(), "Level5");
    enter();
    EXPECT_EQ(store->getInt("Level"), 1);
    EXPECT_EQ(store->getInt("UnlockedLevel"), 5);
}

TEST_F(LevelSelectionTest, ALockedChoiceShakesItsLockAndSaysWhichLevelOpensIt) {
    store->setInt("UnlockedLevel", 5);
    enter();
    EXPECT_FALSE(path("Ui/Locked").activeSelf());
    choose(6);
    ASSERT_TRUE(path("Ui/Locked").activeSelf());
    EXPECT_EQ(component<UiText>("Ui/Locked").text, "Level 6 is locked: finish level 5 to open it.");
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i, frames(1))
        widest = std::max(widest, std::fabs(component<UiRect>(button(6) + "/Lock").position.x));
    EXPECT_GT(widest, 4.0f) << "the lock shakes";
    EXPECT_EQ(component<UiRect>(button(6) + "/Lock").position.x, 0.0f) << "and comes to rest where it was";
    choose(9);
    EXPECT_EQ(component<UiText>("Ui/Locked").text, "Level 9 is locked: levels open in turn, finish level 5 next.");
    seconds(2.0f);
    EXPECT_TRUE(path("Ui/Locked").activeSelf());
    seconds(0.6f);
    EXPECT_FALSE(path("Ui/Locked").activeSelf()) << "the notice goes after a few seconds";
    choose(5);
    EXPECT_EQ(current(), "Level5");
}

TEST_F(LevelSelectionTest, MoreOpenLevelsThanButtonsOpensThemAll) {
    // Well past the 21 buttons: the unlocking has to stop at the end of the list.
    store->setInt("UnlockedLevel", 40);
    enter();
    for (int level = 1; level <= kLevels; ++level) EXPECT_FALSE(locked(level)) << "level " << level;
    EXPECT_EQ(store->getInt("Level"), 1);
}

TEST_F(LevelSelectionTest, TheLevelIsTheNameEndingLastTwoCharactersPastSixElseTheLastOne) {
    store->setInt("UnlockedLevel", 1);  // nothing past level 1 loads, so each choice is only written
    enter();
    struct Case {
        const char* name;
        int level;  // what "Level" holds after the choice
        bool chosen;
    } cases[] = {
        {"Level9", 9, true}, {"Level12", 12, true}, {"Level3", 3, true},   {"Button07", 7, true}, {"Level21", 21, true},
        {"Level", 1, false}, {"Levelx", 1, false},  {"Level1x", 1, false}, {"Level-1", 1, false}, {"", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->log().forgetSeen();
        ::testing::internal::CaptureStderr();
        screen().LoadLevel(c.name);
        const std::string warned = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(engine->log().seen(std::string("Level name") + c.name));
        EXPECT_EQ(store->getInt("Level"), c.level);
        EXPECT_EQ(engine->log().seen("Level Number " + std::to_string(c.level) + " is Clicked "), c.chosen);
        // A button without a number is the scene's fault: said on standard error, not in the game's log.
        const std::string warning = std::string("furrow: the level button \"") + c.name +
                                    "\" does not end in a level number\n";
        EXPECT_EQ(warned.find(warning) != std::string::npos, !c.chosen) << warned;
    }
    frames(2);
    EXPECT_EQ(current(), "Level Selection");
}

TEST_F(LevelSelectionTest, BackLoadsVehicleSelectionAndWritesNothing) {
    enter();
    // Taken after entering, because entering itself writes to the store.
    const std::string before = store->toJson();
    component<Button>("Ui/Back").fire(Button::Event::Click);
    frames(1);
    EXPECT_EQ(current(), "Vehicle Selection");
    EXPECT_EQ(store->toJson(), before);
}

// Choosing by pointer: a ray from the main camera through the pointer that meets a level
// button's collider when the primary button is let go. Three buttons stand in the 3D scene,
// seen by a camera turned and tilted away from the world axes.
class LevelPointerTest : public GameFixture {
protected:
    LevelPointerTest(PlatformKind platform = PlatformKind::Desktop) : GameFixture(false, platform) {}
    void SetUp() override {
        std::string buttons;
        for (int i = 1; i <= 3; ++i)
            buttons += R"(, {"name": "B)" + std::to_string(i) + R"(", "position": )" +
                       at(direction(static_cast<float>(i - 2) * 12.0f, 4.0f * static_cast<float>(i - 2)) * 20.0f) +
                       R"(, "components": [{"type": "Button"}, {"type": "BoxCollider", "size": [2, 2, 2]}]})";
        scene("Level Selection",
              R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [1, 2, 3], "rotation": [10, 30, 0],
             "components": [{"type": "Camera"}, {"type": "LevelSelection", "levelButton": ["B1", "B2", "B3"]}]},
            {"name": "Wall", "position": )" +
                  at(direction(0, 0) * 60.0f) +
                  R"(, "rotation": [10, 30, 0], "components": [{"type": "BoxCollider", "size": [300, 300, 1]}]})" +
                  buttons + "]}");
        scene("Level1", R"({"objects": []})");
        scene("Level3", R"({"objects": []})");
        store->setInt("UnlockedLevel", 3);
        load("Level Selection");
        frames(2);
    }
    static glm::vec3 eye() { return {1, 2, 3}; }
    // A direction from the camera, `yaw` degrees right of its forward and `rise` up.
    static glm::vec3 direction(float yaw, float rise) {
        const glm::vec3 local(std::sin(glm::radians(yaw)), std::tan(glm::radians(rise)), std::cos(glm::radians(yaw)));
        return glm::normalize(quatFromEuler({10, 30, 0}) * local);
    }
    // A scene position `offset` from the camera.
    static std::string at(glm::vec3 offset) {
        const glm::vec3 p = eye() + offset;
        return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "]";
    }
    // Where a world point shows on the 1280 x 720 screen, in pointer space.
    glm::vec2 onScreen(const std::string& object) {
        const Camera& c = component<Camera>("Main Camera");
        const glm::vec4 clip = c.projectionMatrix(1280.0f / 720.0f) * c.viewMatrix() *
                               glm::vec4(path(object).transform().position(), 1);
        return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(1280, 720);
    }
};

TEST_F(LevelPointerTest, LettingGoOverAButtonsColliderChoosesItsLevel) {
    input().pressMouse(0, onScreen("B3"));
    frames(1);
    EXPECT_EQ(current(), "Level Selection") << "a press alone chooses nothing";
    input().releaseMouse(0, onScreen("B3"));
    frames(1);
    EXPECT_EQ(current(), "Level3");
    EXPECT_TRUE(engine->log().seen("Level Number 3 is Clicked "));
    EXPECT_EQ(store->getInt("Level"), 3);
}

TEST_F(LevelPointerTest, TheRayFollowsThePointerAndOnlyButtonsChoose) {
    input().moveMouse(onScreen("B1"));
    frames(1);
    const LevelSelection& screen = component<LevelSelection>("Main Camera");
    ASSERT_TRUE(screen.hit);
    EXPECT_EQ(screen.hit->object, &path("B1"));
    EXPECT_NEAR(glm::length(screen.myRay.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(screen.myRay.direction, glm::normalize(path("B1").transform().position() - eye())), 1.0f,
                1e-4f);
    const glm::vec2 wall = onScreen("B2") + glm::vec2(0, 200);  // past the buttons, on the wall behind them
    input().pressMouse(0, wall);
    input().releaseMouse(0, wall);
    frames(2);
    ASSERT_TRUE(screen.hit);
    EXPECT_EQ(screen.hit->object, &path("Wall"));
    EXPECT_EQ(current(), "Level Selection");
    EXPECT_EQ(store->getInt("Level"), 1);
}

class LevelPointerPhoneTest : public LevelPointerTest {
protected:
    LevelPointerPhoneTest() : LevelPointerTest(PlatformKind::Phone) {}
};

TEST_F(LevelPointerPhoneTest, AFingerLiftedOverAButtonChoosesItsLevel) {
    input().touch(TouchPhase::Began, 0, onScreen("B1"));
    frames(1);
    EXPECT_EQ(current(), "Level Selection");
    // Lifting the finger stands for letting go of the mouse button; the touch that began chose
    // nothing.
    input().touch(TouchPhase::Ended, 0, onScreen("B1"));
    frames(1);
    EXPECT_EQ(current(), "Level1");
}

TEST_F(LevelSelectionTest, TheRowStopsOnEveryCardAndOnlyTheCardOnTheMarkerAnswersReturn) {
    enter();
    const UiScrollRect& row = component<UiScrollRect>("Ui/Row");
    // Read from the first two cards, so the check follows the scene if its spacing changes.
    const float apart = component<UiRect>(button(2)).position.x - component<UiRect>(button(1)).position.x;
    EXPECT_FLOAT_EQ(row.snapStep, apart) << "the row's stops are the cards' spacing";
    frames(1);
    // The row has not been moved, so the first card is on the marker. It alone may hold the
    // shortcut, or one press of Return could answer for several levels.
    for (int level = 1; level <= kLevels; ++level)
        EXPECT_EQ(component<Button>(button(level)).shortcut, level == 1 ? "return" : "") << "level " << level;
}

// Presses of the row's keys one frame apart, or a held key's repeats, each move the row one card
// on from the card it is heading for, and Return right after opens the card the presses bring,
// even in the frame of the last press, before the row has moved at all.
TEST_F(LevelSelectionTest, EveryQuickPressOrRepeatMovesTheRowOneCardAndReturnOpensWhereItIsHeading) {
    struct Case {
        const char* keys;  // r: a press of right, l: of left, R: a repeat of the key pressed last, held since
        bool returnWithTheLast;
        int level;
    };
    const Case cases[] = {{"rr", false, 3},
                          {"rrrrrll", false, 4},
                          {"rRRR", false, 5},
                          {"rRRlR", false, 2},
                          {"rrr", true, 4},
                          {"l", false, 1},
                          {"rrrrrrrrrrrrrrrrrrrrrrrrr", false, 21}};
    store->setInt("UnlockedLevel", kLevels);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        enter();
        frames(1);
        // Each press goes down in one frame and up in the next; a repeat comes in a frame of its own.
        const std::string keys = c.keys;
        const char* held = nullptr;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == 'R') {
                input().repeatKey(held);
                frames(1);
                continue;
            }
            if (held) {
                input().releaseKey(held);
                frames(1);
            }
            held = keys[i] == 'l' ? "left" : "right";
            input().pressKey(held);
            if (i + 1 == keys.size() && c.returnWithTheLast) input().pressKey("return");
            frames(1);
        }
        input().releaseKey(held);
        if (!c.returnWithTheLast) {
            frames(1);
            input().pressKey("return");
        }
        frames(1);
        input().releaseKey("return");
        frames(2);
        EXPECT_EQ(current(), "Level" + std::to_string(c.level));
    }
}

// Tab takes the focus along the cards and the row brings the focused card to the marker; an
// arrow then moves the row on from there and the focus comes with it, so Return opens the card
// on the marker.
TEST_F(LevelSelectionTest, TheFocusAndTheRowsArrowsGoTogether) {
    store->setInt("UnlockedLevel", kLevels);
    enter();
    auto tap = [&](const char* key) {
        input().pressKey(key);
        frames(1);
        input().releaseKey(key);
        frames(1);
    };
    auto focused = [&] { return engine->get<UiSystem>().buttons().focus().focused(); };
    tap("tab");
    EXPECT_EQ(focused(), &component<Button>(button(1))) << "shown where it rests: the card on the marker";
    tap("tab");
    tap("tab");
    EXPECT_EQ(focused(), &component<Button>(button(3)));
    seconds(1.0f);
    EXPECT_EQ(component<Button>(button(3)).shortcut, "return") << "the focused card came to the marker";
    tap("right");
    EXPECT_EQ(focused(), &component<Button>(button(4)));
    tap("return");
    frames(2);
    EXPECT_EQ(current(), "Level4");
}

// The hint under the row says how the row is used where the game runs.
class PhoneLevelSelectionTest : public GameFixture {
protected:
    PhoneLevelSelectionTest() : GameFixture(true, PlatformKind::Phone) {}
};

TEST_F(PhoneLevelSelectionTest, TheHintSpeaksOfSwipesAndTaps) {
    load("Level Selection");
    frames(1);
    EXPECT_EQ(component<UiText>("Ui/Hint").text, "Swipe the row, then tap an open level.");
}

// A swipe across the row on a phone, by a finger or by the mouse played as one in a window,
// brings the row along: the card it leaves on the marker is the one the swipe's length reaches.
TEST_F(PhoneLevelSelectionTest, ASwipeByFingerOrByTheMouseAsAFingerMovesTheRowByItsLength) {
    struct Case {
        glm::ivec2 screen;
        float from, to;  // pointer x
        int level;       // on the marker afterwards
    };
    const Case cases[] = {
        {{800, 480}, 700, 100, 4}, {{1280, 720}, 1100, 200, 4}, {{1280, 720}, 200, 1100, 1}, {{800, 480}, 790, 10, 5}};
    for (const bool mouse : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mouse ? "mouse" : "finger") + " at " + std::to_string(c.screen.x) + " from " +
                         std::to_string(static_cast<int>(c.from)));
            engine->screen().width = c.screen.x;
            engine->screen().height = c.screen.y;
            load("Level Selection");
            frames(2);
            const float y = 0.5f * static_cast<float>(c.screen.y);
            auto at = [&](float x) { return glm::vec2(x, y); };
            if (mouse) input().pressMouse(0, at(c.from));
            else input().touch(TouchPhase::Began, 0, at(c.from));
            frames(1);
            for (int i = 1; i <= 8; ++i) {
                const float x = c.from + (c.to - c.from) * static_cast<float>(i) / 8.0f;
                if (mouse) input().moveMouse(at(x));
                else input().touch(TouchPhase::Moved, 0, at(x));
                frames(1);
            }
            if (mouse) input().releaseMouse(0, at(c.to));
            else input().touch(TouchPhase::Ended, 0, at(c.to));
            seconds(1.0f);
            int centred = 0;
            for (int level = 1; level <= kLevels; ++level)
                if (component<Button>("Ui/Row/Content/Level" + std::to_string(level)).shortcut == "return")
                    centred = level;
            EXPECT_EQ(centred, c.level);
            EXPECT_EQ(current(), "Level Selection") << "a swipe chooses no level";
        }
    }
}

}  // namespace
}  // namespace furrow::test
