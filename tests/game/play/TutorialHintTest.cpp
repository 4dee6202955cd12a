#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/driving/DriveScript.h"
#include "game/play/TutorialHint.h"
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
    const TutorialHint& hint() { return component<TutorialHint>("Ui/Hud/Tutorial"); }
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
    void expectStep(TutorialHint::Step step) {
        EXPECT_EQ(hint().current(), step);
        const auto& texts = GetParam() == PlatformKind::Desktop ? hint().steps : hint().touchSteps;
        EXPECT_EQ(component<UiText>("Ui/Hud/Caption").text, texts.at(static_cast<size_t>(step)));
    }
};

TEST_P(TutorialHintTest, TheBannerSaysWhatToDoAtEachStep) {
    ASSERT_EQ(hint().steps.size(), 5u);
    ASSERT_EQ(hint().touchSteps.size(), 5u);
    expectStep(TutorialHint::Step::Hitch);
    seconds(1.0f);
    DriveScript& drive = component<DriveScript>("Farm/Tractor1");
    throttle(-0.4f);
    until([&] { return drive.machineActive == 1; });
    throttle(0.0f);
    seconds(0.5f);
    expectStep(TutorialHint::Step::Drive);
    throttle(1.0f);
    until([&] { return store->getInt("NextTarget") == 3; });
    frames(1);
    expectStep(TutorialHint::Step::Start);
    component<Button>("Ui/Hud/Machine").fire(Button::Event::Click);
    frames(1);
    expectStep(TutorialHint::Step::Work);
    // Into the wheat, and the machine switched off there.
    until([&] { return drive.count > 0.0f; });
    component<Button>("Ui/Hud/MachineOn").fire(Button::Event::Click);
    frames(1);
    expectStep(TutorialHint::Step::Restart);
}

INSTANTIATE_TEST_SUITE_P(Platforms, TutorialHintTest, ::testing::Values(PlatformKind::Desktop, PlatformKind::Phone),
                         [](const ::testing::TestParamInfo<PlatformKind>& info) {
                             return info.param == PlatformKind::Desktop ? "Desktop" : "Phone";
                         });

}  // namespace
}  // namespace furrow::test
