#include <algorithm>
#include <cctype>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "app/Autopilot.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/play/LevelHint.h"
#include "game/tasks/FieldLane.h"
#include "game/tasks/FollowTarget.h"
#include "game/tasks/TruckJoint.h"
#include "tests/BothPlatforms.h"
#include "tests/game/GameFixture.h"
#include "tests/game/LevelTable.h"

namespace furrow::test {
namespace {

// Level 1, the tutorial, through the real scene: the banner says what to do at each step as the
// player hitches the cultivator, drives to the field, switches the machine on and works the field.
class TutorialHintTest : public GameFixture, public ::testing::WithParamInterface<PlatformKind> {
protected:
    TutorialHintTest() : GameFixture(true, GetParam()) {}
    void SetUp() override {
        store->setInt("Level", 1);
        store->setInt("Vehicle", 1);
        load("Level1");
        frames(2);
    }
    const LevelHint& hint() { return component<LevelHint>("Ui/Hud/Tutorial"); }
    // The throttle: the keyboard's axis on the desktop, the on-screen pedals on a phone.
    void throttle(float value) {
        if (GetParam() == PlatformKind::Desktop) return input().holdAxis("Vertical", value);
        component<Button>("Ui/Hud/BrakeButton")
            .fire(value < 0.0f ? Button::Event::PointerDown : Button::Event::PointerUp);
        component<Button>("Ui/Hud/RaceButton")
            .fire(value > 0.0f ? Button::Event::PointerDown : Button::Event::PointerUp);
    }
    // Runs frames until `done`, for at most a minute.
    template <class F>
    void until(F done) {
        for (int i = 0; i < 60 * 60 && !done(); ++i) frames(1);
        ASSERT_TRUE(done());
    }
    // The banner shows the text of `step` for this platform, a phone's saying to steer with the wheel.
    void expectStep(LevelHint::Step step) {
        EXPECT_EQ(hint().current(), step);
        const auto& texts = GetParam() == PlatformKind::Desktop ? hint().steps : hint().touchSteps;
        std::string text = texts.at(static_cast<size_t>(step));
        if (const size_t at = text.find("{steer}"); at != std::string::npos)
            text.replace(at, 7, "steer with the wheel");
        EXPECT_EQ(component<UiText>("Ui/Hud/Caption/Label").text, text);
        EXPECT_EQ(hint().words(step), text);
    }
};

TEST_P(TutorialHintTest, TheBannerSaysWhatToDoAtEachStep) {
    ASSERT_EQ(hint().steps.size(), 5u);
    ASSERT_EQ(hint().touchSteps.size(), 5u);
    expectStep(LevelHint::Step::Hitch);
    seconds(1.0f);
    DriveScript& drive = component<DriveScript>("Farm/Tractor1");
    throttle(-0.4f);
    until([&] { return drive.machineActive == 1; });
    throttle(0.0f);
    seconds(0.5f);
    expectStep(LevelHint::Step::Drive);
    throttle(1.0f);
    until([&] { return store->getInt("NextTarget") == 3; });
    frames(1);
    expectStep(LevelHint::Step::Start);
    component<Button>("Ui/Hud/Machine").fire(Button::Event::Click);
    frames(1);
    expectStep(LevelHint::Step::Work);
    // Into the wheat, and the machine switched off there.
    until([&] { return drive.count > 0.0f; });
    component<Button>("Ui/Hud/MachineOn").fire(Button::Event::Click);
    frames(1);
    expectStep(LevelHint::Step::Restart);
}

INSTANTIATE_TEST_SUITE_P(Platforms, TutorialHintTest, bothPlatforms(), platformName);

// Every kind of level through its real scene, driven by the autopilot: the hint follows what the
// player has done. It never asks for the implement or the trolley once it is behind the vehicle,
// and it goes through the level's steps in order.
using Step = LevelHint::Step;

struct HintCase {
    int level;
    std::vector<Step> steps;  // in the order the player meets them
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << "level " << c.level; }

class LevelHintTest : public GameFixture, public ::testing::WithParamInterface<HintCase> {
protected:
    LevelHintTest() : GameFixture(true) {}
};

TEST_P(LevelHintTest, TheHintFollowsWhatThePlayerHasDone) {
    const HintCase c = GetParam();
    const std::string scene = "Level" + std::to_string(c.level);
    store->setInt("Level", c.level);
    store->setInt("Vehicle", 1);
    load(scene);
    frames(2);
    const LevelHint& hint = component<LevelHint>("Ui/Hud/Hint");
    // A step for each of LevelHint's: a field's but backing up onto the bay or the pad, which only
    // towing meets; towing's but the turn onto the next lane, which only a field's work meets.
    const bool tows = std::find(c.steps.begin(), c.steps.end(), Step::Deliver) != c.steps.end();
    ASSERT_EQ(hint.steps.size(), tows ? 7u : 8u);
    const UiText& caption = component<UiText>("Ui/Hud/Caption/Label");
    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    std::vector<Step> seen;
    int framesLeft = static_cast<int>(component<HudCameraScript>("HudCamera").totalTime * 60.0f);
    while (current() == scene && framesLeft-- > 0) {
        autopilot.drive();
        frames(1);
        if (current() != scene) break;
        const Step step = hint.current();
        // The label shows a step from the frame after it began.
        if (!seen.empty() && seen.back() == step) {
            ASSERT_EQ(caption.text, hint.words(step));
        }
        if (seen.empty() || seen.back() != step) seen.push_back(step);
        const DriveScript* drive = component<HudCameraScript>("HudCamera").driveScript;
        ASSERT_NE(drive, nullptr);
        if (drive->machineActive == 1 || TruckJoint::coupledTo(drive->gameObject())) {
            ASSERT_NE(step, Step::Hitch) << "asks for what is already behind the vehicle";
        }
    }
    EXPECT_EQ(current(), "Game Over");
    // What the player met, each step once, in order: the field's machine may go off and on again
    // between lanes.
    std::vector<Step> met;
    for (Step s : seen)
        if (std::find(met.begin(), met.end(), s) == met.end()) met.push_back(s);
    if (met.size() > c.steps.size() && met.back() == Step::Restart) met.pop_back();
    EXPECT_EQ(met, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelHintTest,
                         ::testing::Values(HintCase{2, {Step::Hitch, Step::Drive, Step::Start, Step::Work, Step::Turn}},
                                           HintCase{5, {Step::Drive, Step::Start, Step::Work, Step::Turn}},
                                           HintCase{10, {Step::Hitch, Step::Drive, Step::Deliver}},
                                           HintCase{14, {Step::Hitch, Step::Drive, Step::Deliver}}),
                         [](const ::testing::TestParamInfo<HintCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// Whether `text` holds `word` standing on its own, not inside a longer word.
bool namesWord(const std::string& text, const std::string& word) {
    const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at > 0 && letter(text[at - 1]);
        const bool after = at + word.size() < text.size() && letter(text[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

// The keys a player of the level may be told of: every key cap of its buttons and the driving keys.
void keyCaps(const GameObject& o, std::vector<std::string>& keys) {
    if (const Button* b = o.getComponent<Button>()) {
        std::string caps = UiPainter::keysOf(*b);
        for (size_t at; (at = caps.find(" \u00b7 ")) != std::string::npos; caps.erase(0, at + 4))
            keys.push_back(caps.substr(0, at));
        if (!caps.empty()) keys.push_back(caps);
    }
    for (const Transform* c : o.transform().children()) keyCaps(c->gameObject(), keys);
}

// Every level's hints on a phone, at every step and with the camera in every view, name the
// touch controls (the pedals, the wheel, the START and camera buttons) and never a key.
class PhoneHintTest : public GameFixture, public ::testing::WithParamInterface<LevelEntry> {
protected:
    PhoneHintTest() : GameFixture(true, PlatformKind::Phone) {}
};

TEST_P(PhoneHintTest, NameTheTouchControlsAndNoKeyAtEveryStep) {
    const LevelEntry& level = GetParam();
    store->setInt("Level", level.level);
    store->setInt("Vehicle", 1);
    load("Level" + std::to_string(level.level));
    frames(2);
    const LevelHint* found = path("Ui").getComponentInChildren<LevelHint>(true);
    ASSERT_NE(found, nullptr);
    const LevelHint& hint = *found;
    ASSERT_EQ(hint.touchSteps.size(), hint.steps.size());
    std::vector<std::string> keys = {"W",   "A",   "S",      "D",      "Space",  "Escape",
                                     "Esc", "F11", "\u2191", "\u2193", "\u2190", "\u2192"};
    for (const GameObject* root : engine->world().roots()) keyCaps(*root, keys);
    ASSERT_TRUE(std::find(keys.begin(), keys.end(), "M") != keys.end()) << "the machine button's key is among them";
    EXPECT_EQ(component<UiText>("Ui/Hud/Caption/Label").text, hint.words(hint.current()));
    HudCameraScript& hud = component<HudCameraScript>("HudCamera");
    for (int view = 1; view <= HudCameraScript::kViews; ++view) {
        hud.cameraPosition = view;
        for (size_t s = 0; s < hint.steps.size(); ++s) {
            const std::string words = hint.words(static_cast<Step>(s));
            EXPECT_FALSE(words.empty()) << "step " << s;
            for (const std::string& key : keys)
                EXPECT_FALSE(namesWord(words, key)) << "step " << s << " names " << key << ": " << words;
        }
    }
    // What the touch controls are called where the player needs them.
    const bool harvester = level.task == "harvest";
    if (!harvester) {
        EXPECT_NE(hint.words(Step::Hitch).find("red pedal"), std::string::npos) << hint.words(Step::Hitch);
    }
    if (level.task == "field" || harvester) {
        EXPECT_NE(hint.words(Step::Start).find("tap START"), std::string::npos) << hint.words(Step::Start);
        hud.cameraPosition = 2;
        if (level.level != 1) {
            EXPECT_NE(hint.words(Step::Work).find("tap the camera button"), std::string::npos)
                << hint.words(Step::Work);
        }
    }
    if (level.level == 1) {
        EXPECT_NE(hint.words(Step::Drive).find("steer with the wheel"), std::string::npos) << hint.words(Step::Drive);
    }
}

// Steering by tilting the phone, the wheel is not on the screen, and no hint names it.
TEST_P(PhoneHintTest, SteeringByTiltNoStepNamesTheWheelThatIsNotThere) {
    const LevelEntry& level = GetParam();
    store->setInt("Level", level.level);
    store->setInt("Vehicle", 1);
    store->setInt("Tilt", 1);
    load("Level" + std::to_string(level.level));
    frames(2);
    EXPECT_FALSE(active("Ui/Hud/Steering"));
    const LevelHint& hint = *path("Ui").getComponentInChildren<LevelHint>(true);
    for (size_t s = 0; s < hint.touchSteps.size(); ++s) {
        const std::string words = hint.words(static_cast<Step>(s));
        EXPECT_FALSE(namesWord(words, "wheel")) << "step " << s << ": " << words;
        EXPECT_EQ(words.find('{'), std::string::npos) << "step " << s << ": " << words;
    }
    if (level.level == 1) {
        EXPECT_EQ(hint.words(Step::Drive),
                  "Hitched! Hold the green pedal, tilt the phone to steer and follow the orange arrow to the wheat.");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PhoneHintTest, ::testing::ValuesIn(levelTable()),
                         [](const ::testing::TestParamInfo<LevelEntry>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// The work hint says how many presses of the camera button bring the view from above, and, once
// it is there, says no more of it.
class ViewFromAboveHintTest : public GameFixture {
protected:
    ViewFromAboveHintTest() : GameFixture(true) {}
};

TEST_F(ViewFromAboveHintTest, TheWorkHintCountsThePressesToTheViewFromAbove) {
    store->setInt("Level", 2);
    store->setInt("Vehicle", 1);
    load("Level2");
    frames(2);
    const LevelHint& hint = component<LevelHint>("Ui/Hud/Hint");
    HudCameraScript& hud = component<HudCameraScript>("HudCamera");
    const std::string work = "Sow the wheat lane by lane where the arrow points.";
    // The level starts in the first view: five presses on.
    EXPECT_EQ(hint.words(Step::Work), work + " View from above: press C 5 times.");
    for (const char* presses : {"4 times", "3 times", "twice", "once"}) {
        hud.switchCameraFunction();
        EXPECT_EQ(hint.words(Step::Work), work + " View from above: press C " + presses + ".");
    }
    hud.switchCameraFunction();
    EXPECT_EQ(hud.cameraPosition, 1);
    EXPECT_EQ(hint.words(Step::Work), work);
    hud.switchCameraFunction();
    EXPECT_EQ(hint.words(Step::Work), work + " View from above: press C 5 times.");
}

// Level 10 through its real scene: a rig that has rolled on past the silo's bay, in line with it,
// is told to back up onto it and the pointer points back at it; backing straight up brings the
// tractor onto the loading point, which holds it, and the hint goes on to the loading.
class RolledPastHintTest : public GameFixture {
protected:
    RolledPastHintTest() : GameFixture(true) {}
};

TEST_F(RolledPastHintTest, ARigPastTheBayIsToldToBackUpOntoItAndBackingUpLoadsIt) {
    store->setInt("Level", 10);
    store->setInt("Vehicle", 1);
    load("Level10");
    frames(2);
    const LevelHint& hint = component<LevelHint>("Ui/Hud/Hint");
    const HudCameraScript& hud = component<HudCameraScript>("HudCamera");
    Autopilot autopilot(*engine, input());
    autopilot.setEnabled(true);
    for (int i = 0; i < 60 * 60 && store->getInt("NextTarget") < hint.fieldRoute; ++i) {
        autopilot.drive();
        frames(1);
    }
    ASSERT_EQ(store->getInt("NextTarget"), hint.fieldRoute);
    autopilot.setEnabled(false);
    input().pressKey("space");
    seconds(3.0f);
    input().releaseKey("space");
    EXPECT_EQ(hint.current(), Step::Drive);
    // The bay laid out 8 m behind the stopped rig, facing its way and `aside` to its right: the
    // rig has rolled past it.
    const Transform& tractor = hud.Vehicle->transform();
    Transform& bay = path("Farm/Silo/Bay").transform();
    glm::vec3 ahead = tractor.forward();
    ahead.y = 0.0f;
    ahead = glm::normalize(ahead);
    const auto rollPast = [&](float aside) {
        const glm::vec3 right(ahead.z, 0.0f, -ahead.x);
        bay.setPosition(glm::vec3(tractor.position().x, 0.0f, tractor.position().z) - ahead * 8.0f + right * aside);
        bay.setRotation(glm::quatLookAt(-ahead, glm::vec3(0, 1, 0)));
        frames(2);
    };
    // The pointer's way across the ground towards `at`.
    const Transform& pointer = hud.Vehicle->getComponentInChildren<FollowTarget>()->transform();
    const auto pointsAt = [&](glm::vec3 at) {
        glm::vec3 pointing = pointer.forward(), to = at - pointer.position();
        pointing.y = to.y = 0.0f;
        return glm::dot(glm::normalize(pointing), glm::normalize(to));
    };
    const char* backUp = "You rolled past the bay: line up with it and back up onto it, holding S (or the red pedal).";
    // Beside the line, the pointer points at the stop itself, not out along the line to the mouth.
    rollPast(3.0f);
    EXPECT_EQ(hint.current(), Step::BackUp);
    EXPECT_EQ(component<UiText>("Ui/Hud/Caption/Label").text, backUp);
    EXPECT_GT(pointsAt(path("Farm/Silo/Bay/LoadingPoint").transform().position()), 0.995f)
        << "the pointer points back at the stop";
    // Well aside, it points ahead onto the line first.
    rollPast(8.0f);
    EXPECT_EQ(hint.current(), Step::BackUp);
    EXPECT_GT(pointsAt(tractor.position() + ahead * FieldLane::kLookAhead + glm::vec3(ahead.z, 0.0f, -ahead.x) * 8.0f),
              0.995f)
        << "the pointer points ahead onto the line";
    rollPast(0.0f);
    input().holdAxis("Vertical", -0.6f);
    for (int i = 0; i < 60 * 15 && store->getInt("NextTarget") == hint.fieldRoute; ++i) frames(1);
    input().holdAxis("Vertical", std::nullopt);
    EXPECT_EQ(store->getInt("NextTarget"), hint.fieldRoute + 1) << "backed onto the loading point";
    frames(60);
    EXPECT_EQ(hint.current(), Step::Deliver);
}

}  // namespace
}  // namespace furrow::test
