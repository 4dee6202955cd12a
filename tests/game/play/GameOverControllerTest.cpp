/*
 * Drives the game's own result scene from arrival to departure. A test prepares the store, calls
 * arrive with an outcome and optionally a level, earnings and time, then reads back panels,
 * labels, sounds and stored values. It leaves by clicking a button or tapping a key: the stored
 * "Level" changes at once, while next and restart load their scene only after about a second. The
 * store carries over from one arrival to the next within a test, so each case resets the values it
 * depends on.
 */
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/LinkOpener.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsIDScript.h"
#include "game/play/GameOverController.h"
#include "tests/game/play/ResultScreenFixture.h"

namespace furrow::test {
namespace {

// The game's own result scene, read from a copy of the scenes folder in which every level the
// screen can lead to exists (as an empty scene), so that next and restart have somewhere to go.
class GameOverControllerTest : public ResultScreenFixture {
protected:
    void SetUp() override {
        const auto scenes = sourceDir() / "scenes";
        std::filesystem::copy(scenes / "Game Over.json", dir / "Game Over.json");
        std::filesystem::copy(scenes / "prefabs", dir / "prefabs", std::filesystem::copy_options::recursive);
        // The highest level must match AdsIDScript::totalLevel, which the next button test asserts
        // to be 21: completing level 20 has to find Level21.
        emptyLevels(21);
        scene("Level Selection", R"({"objects": []})");
    }
    GameOverController& screen() { return component<GameOverController>("GameOver"); }
    void click(const std::string& p) { component<Button>(p).fire(Button::Event::Click); }
    // One frame with the key down and one with it up make each tap a press of its own. Those two
    // frames are also what carries out an exit without delay, so after "escape" the scene has
    // already changed when this returns.
    void tapKey(const std::string& key) {
        input().pressKey(key);
        frames(1);
        input().releaseKey(key);
        frames(1);
    }
    // The rating dialog's height on screen, once its animation has had time to run.
    // The rating dialog's height on the screen `wait` seconds on: its "Dialog Down" leaves the
    // result in view for two seconds, then takes 0.4 s to unroll.
    float dialogHeight(float wait = 2.5f) {
        // The default wait of 2.5 s outlasts the 2.4 s of pause and unrolling. Each call moves the
        // clock on, so waits add up over successive calls.
        seconds(wait);
        return component<UiRect>("Ui/RateUs/Panel").screenRect().height;
    }
};

TEST_F(GameOverControllerTest, EachOutcomeShowsItsPanelAndPlaysItsSoundOnce) {
    const char* const panels[] = {"Ui/Crash", "Ui/TimeUp", "Ui/LevelComplete", "Ui/LevelSkipped"};
    struct Case {
        const char* outcome;
        const char* panel;  // null: none
        const char* clip;   // null: silence
        // Which of the screen's two source fields is expected to hold the sound: 1 or 2, and 0
        // when neither should.
        int source;
    } cases[] = {
        {"TimeUp", "Ui/TimeUp", "gameOver", 1},
        {"Crash", "Ui/Crash", "gameOver", 1},
        {"LevelSkipped", "Ui/LevelSkipped", "levelComplete", 1},
        {"LevelComplete", "Ui/LevelComplete", "levelComplete", 2},
        {"Finished", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        // With "RateUs" at 1 the rating dialog stays away, so it plays no part in what is checked
        // here.
        store->setInt("RateUs", 1);
        store->setInt("TotalEarning", 1000);
        arrive(c.outcome, 3, 250, 40);
        // The null test comes first because a std::string must not be compared with a null
        // pointer. For "Finished" it makes the expected value false for each of the four panels.
        for (const char* p : panels) EXPECT_EQ(active(p), c.panel && std::string(p) == c.panel) << p;
        EXPECT_EQ(store->getInt("TotalEarning"), 1250);
        EXPECT_EQ(screen().totalEarning, 1250);
        // With source 0 this picks mAudioSource2 as played and mAudioSource1 as unused. The silent
        // case therefore looks for an AudioSource on the object itself, which covers both fields,
        // and skips the checks that need a clip.
        AudioSource* played = c.source == 1 ? screen().mAudioSource1 : screen().mAudioSource2;
        AudioSource* unused = c.source == 1 ? screen().mAudioSource2 : screen().mAudioSource1;
        EXPECT_EQ(unused, nullptr);
        if (!c.clip) {
            EXPECT_EQ(screen().mAudioSource1, nullptr);
            EXPECT_EQ(path("GameOver").getComponent<AudioSource>(), nullptr);
            continue;
        }
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(&played->gameObject(), &path("GameOver"));
        EXPECT_EQ(played->clip.name, c.clip);
        EXPECT_FALSE(played->loop);
        EXPECT_TRUE(played->isPlaying());
        // The sound does not loop, so five seconds later it must have ended by itself.
        seconds(5.0f);
        EXPECT_FALSE(played->isPlaying());
    }
}

TEST_F(GameOverControllerTest, ACompletionOpensTheNextLevelAndTheLabelsShowTimeAndEarnings) {
    store->setInt("RateUs", 1);
    store->setInt("UnlockedLevel", 3);
    store->setInt("TotalEarning", 1000);
    arrive("LevelComplete", 3, 250, 40);
    // The completed level 3 equals the highest open one, so level 4 opens. The payout is added to
    // what was stored: 1000 + 250 = 1250, and the next arrival makes it 1350.
    EXPECT_EQ(store->getInt("UnlockedLevel"), 4);
    EXPECT_EQ(store->getInt("TotalEarning"), 1250);
    EXPECT_EQ(text("Ui/LevelComplete/Time/Value"), " 40 Sec");
    EXPECT_EQ(text("Ui/LevelComplete/Earning/Value"), " $ 250");
    arrive("LevelComplete", 2, 100, 12);  // an earlier level again: nothing more opens
    EXPECT_EQ(store->getInt("UnlockedLevel"), 4);
    EXPECT_EQ(store->getInt("TotalEarning"), 1350);
    // Level 4 is now the highest open level, so only the outcome keeps level 5 shut. No earnings
    // or time are passed, and the labels must then show zeros and not the values of the visit
    // before, even though their panel is hidden after a crash.
    arrive("Crash", 4);
    EXPECT_EQ(store->getInt("UnlockedLevel"), 4);
    EXPECT_EQ(store->getInt("TotalEarning"), 1350);
    EXPECT_EQ(text("Ui/LevelComplete/Time/Value"), " 0 Sec");
    EXPECT_EQ(text("Ui/LevelComplete/Earning/Value"), " $ 0");
}

TEST_F(GameOverControllerTest, TheNextButtonServesEveryLevelAndAfterTheLastLeadsToTheLevelSelection) {
    // The levels below are written as numbers, so a different total must stop the test here and
    // not fail it in confusing ways further down.
    ASSERT_EQ(AdsIDScript::totalLevel, 21);
    store->setInt("RateUs", 1);
    // Levels 15 to 20 once ended on a screen without next: every level moves on.
    for (int level : {14, 15, 16, 20}) {
        SCOPED_TRACE(level);
        arrive("LevelComplete", level);
        EXPECT_TRUE(active("Ui/LevelComplete"));
        EXPECT_TRUE(active("Ui/LevelComplete/Next"));
        EXPECT_EQ(text("Ui/LevelComplete/Next/Label"), "Next level");
        click("Ui/LevelComplete/Next");
        // The new level is stored by the click itself, before the delayed load takes place.
        EXPECT_EQ(store->getInt("Level"), level + 1);
        EXPECT_TRUE(active("Ui/Loading"));
        seconds(1.1f);
        EXPECT_EQ(current(), "Level" + std::to_string(level + 1));
    }
    for (const char* outcome : {"LevelComplete", "LevelSkipped"}) {
        SCOPED_TRACE(outcome);
        arrive(outcome, 21);
        // Each of the two panels has a next button of its own, and both must handle the last level
        // alike.
        const std::string next = std::string(outcome) == "LevelSkipped" ? "Ui/LevelSkipped/Next"
                                                                        : "Ui/LevelComplete/Next";
        EXPECT_TRUE(active(next));
        EXPECT_EQ(text(next + "/Label"), "All levels") << "no next level to promise";
        click(next);
        // "Level" stays at 21, since a 22 would name a level beyond the total.
        EXPECT_EQ(store->getInt("Level"), 21);
        EXPECT_TRUE(active("Ui/Loading"));
        seconds(1.1f);
        EXPECT_EQ(current(), "Level Selection");
    }
}

TEST_F(GameOverControllerTest, TheSkippedLevelPanelNamesTheLevelAndItsNextButtonMovesOn) {
    arrive("LevelSkipped", 4);
    EXPECT_EQ(text("Ui/LevelSkipped/Body"), "You Have Skip Level No 4");
    EXPECT_TRUE(active("Ui/LevelSkipped/Next"));
    EXPECT_FALSE(active("Ui/LevelComplete/Next"));
    // "RateUs" was not set in this test, so it is the outcome that holds the dialog back and not
    // an earlier answer.
    EXPECT_EQ(dialogHeight(), 0.0f);  // no rating prompt for a skip
    click("Ui/LevelSkipped/Next");
    EXPECT_EQ(store->getInt("Level"), 5);
    seconds(1.1f);
    EXPECT_EQ(current(), "Level5");
}

TEST_F(GameOverControllerTest, TheRatingDialogRollsDownAfterEachCompletionUntilALinkIsFollowed) {
    // Kept as a reference, so links opened later in the test show up in it.
    const auto& opened = engine->get<LinkOpener>().opened();
    arrive("Crash");
    EXPECT_EQ(dialogHeight(), 0.0f);
    arrive("LevelComplete");
    // The two calls add up: 1.9 s falls within the two second pause, and 0.6 s more reaches 2.5 s,
    // past the end of the unrolling.
    EXPECT_EQ(dialogHeight(1.9f), 0.0f) << "the result is seen first";
    EXPECT_GT(dialogHeight(0.6f), 100.0f);
    click("Ui/RateUs/Panel/No");
    EXPECT_EQ(dialogHeight(), 0.0f);
    // Declining is not remembered, so the dialog may come back after the next completion.
    EXPECT_EQ(store->getInt("RateUs"), 0);
    EXPECT_TRUE(opened.empty());

    struct Case {
        const char* button;
        const std::string& link;
    } cases[] = {{"Ui/RateUs/Panel/Rate", AdsIDScript::RateUSLink},
                 {"Ui/RateUs/Panel/Follow", AdsIDScript::faceBookLink}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The case before left this at 1, which would keep the dialog from appearing.
        store->setInt("RateUs", 0);
        arrive("LevelComplete");
        EXPECT_GT(dialogHeight(), 100.0f);
        click(c.button);
        EXPECT_EQ(store->getInt("RateUs"), 1);
        ASSERT_FALSE(opened.empty());
        // The list grows from case to case, so the link just followed is the last one.
        EXPECT_EQ(opened.back(), c.link);
        EXPECT_EQ(dialogHeight(), 0.0f);
        arrive("LevelComplete");  // once followed, never asked again
        EXPECT_EQ(dialogHeight(), 0.0f);
    }
}

TEST_F(GameOverControllerTest, TheShortcutsLeaveWithTheWorldRunningAgainEvenIfItArrivedStopped) {
    struct Case {
        const char* key;
        const char* scene;
        int level;
        bool delayed;
    } cases[] = {{"r", "Level3", 3, true}, {"return", "Level4", 4, true}, {"escape", "Main Menu", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store->setInt("RateUs", 1);
        arrive("LevelComplete", 3);
        // Set after the arrival, so that it is the key press and not the loading of the screen
        // that has to bring the scale back to 1.
        engine->time().timeScale = 0.0f;  // a level given up at the fuel dialog hands over stopped
        tapKey(c.key);
        EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
        EXPECT_EQ(store->getInt("Level"), c.level);
        if (c.delayed) {
            EXPECT_TRUE(active("Ui/Loading"));
            // The checks at 0.9 s and 1.1 s bracket the delay of one second: still on the result
            // screen at the first, gone at the second.
            seconds(0.9f);
            EXPECT_EQ(current(), "Game Over");
            seconds(0.2f);
        }
        EXPECT_EQ(current(), c.scene);
    }
}

TEST_F(GameOverControllerTest, OnlyTheFirstLeavingKeyCountsSoTheLevelMatchesTheSceneLoaded) {
    store->setInt("RateUs", 1);
    arrive("LevelComplete", 3);
    tapKey("r");
    tapKey("return");  // the keys still reach the buttons under the loading panel
    // "escape" leaves without delay when it is the first key, so if it counted here the main menu
    // would replace the screen before Level3 could load. "Level" alone would not reveal that, as
    // this key leaves it at 3.
    tapKey("escape");
    EXPECT_EQ(store->getInt("Level"), 3);
    seconds(1.1f);
    EXPECT_EQ(current(), "Level3");
}

TEST_F(GameOverControllerTest, EveryVisitCountsAsAResultScreenShown) {
    arrive("Crash");
    arrive("LevelComplete");
    // An empty outcome is counted too: three arrivals give 3, whatever the result was.
    arrive("");
    EXPECT_EQ(store->getInt("GameOverScene"), 3);
}

}  // namespace
}  // namespace furrow::test
