#include <algorithm>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/play/HudCameraScript.h"
#include "game/play/LevelHint.h"
#include "game/tasks/TruckJoint.h"
#include "tests/BothPlatforms.h"
#include "tests/game/GameFixture.h"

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
        component<Button>("Ui/Hud/BrakeButton").fire(value < 0.0f ? Button::Event::PointerDown : Button::Event::PointerUp);
        component<Button>("Ui/Hud/RaceButton").fire(value > 0.0f ? Button::Event::PointerDown : Button::Event::PointerUp);
    }
    // Runs frames until `done`, for at most a minute.
    template <class F>
    void until(F done) {
        for (int i = 0; i < 60 * 60 && !done(); ++i) frames(1);
        ASSERT_TRUE(done());
    }
    // The banner shows the text of `step` for this platform.
    void expectStep(LevelHint::Step step) {
        EXPECT_EQ(hint().current(), step);
        const auto& texts = GetParam() == PlatformKind::Desktop ? hint().steps : hint().touchSteps;
        EXPECT_EQ(component<UiText>("Ui/Hud/Caption").text, texts.at(static_cast<size_t>(step)));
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
    ASSERT_EQ(hint.steps.size(), 6u);
    const UiText& caption = component<UiText>("Ui/Hud/Caption");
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
            ASSERT_EQ(caption.text, hint.steps.at(static_cast<size_t>(step)));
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
                         ::testing::Values(HintCase{2, {Step::Hitch, Step::Drive, Step::Start, Step::Work}},
                                           HintCase{5, {Step::Drive, Step::Start, Step::Work}},
                                           HintCase{10, {Step::Hitch, Step::Drive, Step::Deliver}},
                                           HintCase{14, {Step::Hitch, Step::Drive, Step::Deliver}}),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace furrow::test
