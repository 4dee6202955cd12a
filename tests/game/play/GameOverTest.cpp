/*
 * Tests the GameOver component in a small scene written out here, where its panels, buttons and
 * labels are bare objects wired up by path. A test fills the store, arrives with an outcome and
 * reads what the screen did on its start: the panel shown, the payout, the level opened and the
 * visit counted. The button methods are called directly and not through clicks. The first one that
 * leaves takes effect and later ones are ignored until a load has failed; next and restart wait
 * about a second, the menu does not.
 */
#include <filesystem>
#include <limits>

#include "engine/core/LinkOpener.h"
#include "engine/ui/UiText.h"
#include "game/play/GameOver.h"
#include "tests/game/play/ResultScreenFixture.h"

namespace furrow::test {
namespace {

// The plain result screen with its panels, labels, rating dialog and a placement for the
// delayed load; the levels it leads to are empty scenes.
const char* const kResult = R"({"objects": [
    {"name": "Ads", "components": [{"type": "AddControllerScript"}]},
    {"name": "Screen", "components": [{"type": "GameOver",
        "crash": "Ui/Crash", "timeUp": "Ui/TimeUp", "levelComplete": "Ui/Complete", "restartButton": "Ui/Restart",
        "mainMenuButton": "Ui/Menu", "nextButton": "Ui/Next", "loading": "Ui/Loading", "earningTxt": "Ui/Earning",
        "timeTxt": "Ui/Time", "dialog": "Ui/Dialog", "dialogYesButton": "Ui/Dialog/Yes", "dialogNoButton": "Ui/Dialog/No"}]},
    {"name": "Ui", "children": [
        {"name": "Crash", "active": false}, {"name": "TimeUp", "active": false}, {"name": "Complete", "active": false},
        {"name": "Restart"}, {"name": "Menu"}, {"name": "Next", "active": false}, {"name": "Loading", "active": false},
        {"name": "Earning", "components": [{"type": "UiText"}]}, {"name": "Time", "components": [{"type": "UiText"}]},
        {"name": "Dialog", "active": false, "children": [{"name": "Yes"}, {"name": "No"}]}]}
]})";

class GameOverTest : public ResultScreenFixture {
protected:
    void SetUp() override {
        scene("Game Over", kResult);
        // One level more than the 21 that can be played, so arriving at the level selection after
        // level 21 cannot be put down to a missing Level22 scene.
        emptyLevels(22);
        scene("Level Selection", R"({"objects": []})");
    }
    GameOver& screen() { return component<GameOver>("Screen"); }
};

// Outcomes are matched exactly: "levelcomplete" in lower case shows no panel, just like an empty
// outcome. The payout does not depend on the match, so each row ends at 1000 + 250 = 1250.
TEST_F(GameOverTest, EachOutcomeShowsItsPanelAndEveryOutcomePaysItsEarnings) {
    struct Case {
        const char* outcome;
        bool crash, timeUp, complete;
    } cases[] = {
        {"LevelComplete", false, false, true}, {"Crash", true, false, false},          {"TimeUp", false, true, false},
        {"LevelSkipped", false, false, false}, {"levelcomplete", false, false, false}, {"", false, false, false},
    };
    // Runs on across the cases because the store keeps its visit count between arrivals; only the
    // total is reset for each row.
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        store->setInt("TotalEarning", 1000);
        arrive(c.outcome, 3, 250, 40);
        EXPECT_EQ(active("Ui/Crash"), c.crash);
        EXPECT_EQ(active("Ui/TimeUp"), c.timeUp);
        EXPECT_EQ(active("Ui/Complete"), c.complete);
        EXPECT_EQ(store->getInt("TotalEarning"), 1250);
        EXPECT_EQ(screen().totalEarning, 1250);
        EXPECT_EQ(store->getInt("GameOverScene"), ++shown);
        frames(60);  // all of it happens once, when the scene starts
        EXPECT_EQ(store->getInt("TotalEarning"), 1250);
    }
}

// Both labels begin with a space, and a zero is written out as a digit: " 0 Sec", not an empty
// value.
TEST_F(GameOverTest, TheLabelsShowTheSecondsLeftAndTheEarningsUnpadded) {
    struct Case {
        const char* outcome;
        int earning, time;
        const char *timeLabel, *earningLabel;
        int total;
    } cases[] = {
        {"Crash", 0, 0, " 0 Sec", " $ 0", 1000},
        {"LevelComplete", 250, 40, " 40 Sec", " $ 250", 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        store->setInt("TotalEarning", 1000);
        arrive(c.outcome, 3, c.earning, c.time);
        EXPECT_EQ(text("Ui/Time"), c.timeLabel);
        EXPECT_EQ(text("Ui/Earning"), c.earningLabel);
        EXPECT_EQ(store->getInt("TotalEarning"), c.total);
    }
}

TEST_F(GameOverTest, AnEmptyStoreReadsAsZeros) {
    // Loaded directly and not through arrive, which would put values in the store first. The one
    // frame lets the screen start and fill its labels.
    load("Game Over");
    frames(1);
    EXPECT_EQ(text("Ui/Time"), " 0 Sec");
    EXPECT_EQ(text("Ui/Earning"), " $ 0");
    EXPECT_EQ(store->getInt("TotalEarning"), 0);
    EXPECT_FALSE(active("Ui/Complete"));
}

TEST_F(GameOverTest, ThePayoutHoldsAtTheTopOfTheRangeInsteadOfWrapping) {
    // The sum would go 50 past the largest int, and signed overflow is undefined in C++, so the
    // payout has to be limited before the addition can overflow. The 50 that still fit are paid
    // and the rest is dropped.
    store->setInt("TotalEarning", std::numeric_limits<int>::max() - 50);
    arrive("LevelComplete", 3, 100);
    EXPECT_EQ(store->getInt("TotalEarning"), std::numeric_limits<int>::max());
}

// Opening a level takes two things: the outcome "LevelComplete" and a level equal to the highest
// open one. Level 3 of 3 opens 4, while level 2 of 5 leaves 5. Completing level 21 stores 22, one
// past the last level, so readers of "UnlockedLevel" must expect that value.
TEST_F(GameOverTest, OnlyAFirstCompletionOfTheHighestOpenLevelOpensTheNext) {
    struct Case {
        const char* outcome;
        int level, unlocked, after;
    } cases[] = {
        {"LevelComplete", 3, 3, 4}, {"LevelComplete", 2, 5, 5}, {"LevelComplete", 21, 21, 22},
        {"Crash", 3, 3, 3},         {"TimeUp", 3, 3, 3},        {"LevelSkipped", 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outcome) + " " + std::to_string(c.level));
        store->setInt("UnlockedLevel", c.unlocked);
        arrive(c.outcome, c.level);
        EXPECT_EQ(store->getInt("UnlockedLevel"), c.after);
    }
}

TEST_F(GameOverTest, TheNextButtonShowsUpToLevelTwentyOneOnly) {
    struct Case {
        // Level 21 still has its next button, which leads on to the level selection. Beyond it a
        // completion shows neither the button nor the panel.
        int level;
        bool complete, next;
    } cases[] = {{20, true, true}, {21, true, true}, {22, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        arrive("LevelComplete", c.level);
        EXPECT_EQ(active("Ui/Complete"), c.complete);
        EXPECT_EQ(active("Ui/Next"), c.next);
    }
}

TEST_F(GameOverTest, TheRatingDialogShowsAfterEachCompletionUntilTheStorePageIsOpened) {
    arrive("Crash");
    EXPECT_FALSE(active("Ui/Dialog"));
    arrive("LevelComplete");
    EXPECT_TRUE(active("Ui/Dialog"));
    // Declining only closes the dialog. "RateUs" stays 0, which is why the following completion
    // asks again.
    screen().RateusNoBtn();
    EXPECT_FALSE(active("Ui/Dialog"));
    EXPECT_EQ(store->getInt("RateUs"), 0);
    arrive("LevelComplete");
    EXPECT_TRUE(active("Ui/Dialog"));
    screen().RateusYesBtn();
    EXPECT_FALSE(active("Ui/Dialog"));
    EXPECT_EQ(store->getInt("RateUs"), 1);
    const auto& opened = engine->get<LinkOpener>().opened();
    // Exactly one link: declining opened none. The assertion also guards the index below.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.furrow.farming");
    arrive("LevelComplete");
    EXPECT_FALSE(active("Ui/Dialog"));
}

TEST_F(GameOverTest, LeavingButtonsStartTheWorldAgainAndGoWhereTheySay) {
    struct Case {
        // A pointer to the member function, so that one loop can press each of the buttons on a
        // freshly loaded screen.
        void (GameOver::*button)();
        const char* scene;
        // The stored "Level" expected after the press. Only next changes it, from 5 to 6; the
        // arrival below is at 5 except in the row for the last level, which starts and stays at
        // 21.
        int level;
        bool loading, delayed;
    } cases[] = {
        {&GameOver::MenuButton, "Main Menu", 5, false, false},
        {&GameOver::NextButton, "Level6", 6, true, true},
        // after the last level next leads to the level selection, "Level" left as it is
        {&GameOver::NextButton, "Level Selection", 21, true, true},
        {&GameOver::RestartButton, "Level5", 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        arrive("LevelComplete", c.level == 21 ? 21 : 5);
        engine->time().timeScale = 0.0f;  // a level given up at the fuel dialog hands over stopped
        // The screen spends half a second's worth of frames stopped, so the press has to work
        // while the time scale is still 0.
        frames(30);
        (screen().*c.button)();
        EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
        // Restart waits as long as next does but shows no loading panel, so the panel is no sign
        // of whether a load is pending.
        EXPECT_EQ(active("Ui/Loading"), c.loading);
        EXPECT_EQ(store->getInt("Level"), c.level);
        if (c.delayed) {
            seconds(0.9f);
            EXPECT_EQ(current(), "Game Over");
            seconds(0.2f);
        } else {
            frames(1);
        }
        EXPECT_EQ(current(), c.scene);
    }
}

TEST_F(GameOverTest, ALevelThatIsMissingLeavesTheScreenUsableWithoutItsLoadingPanel) {
    // Removed before the press, so the delayed load finds no scene to go to.
    std::filesystem::remove(dir / "Level6.json");
    arrive("LevelComplete", 5);
    screen().NextButton();
    EXPECT_TRUE(active("Ui/Loading"));
    seconds(1.1f);
    EXPECT_EQ(current(), "Game Over");
    EXPECT_FALSE(active("Ui/Loading"));
    // The failed load is reported once to the player, and the result screen stays in place.
    ASSERT_EQ(engine->notices().shown().size(), 1u);
    screen().MenuButton();  // the buttons answer again
    frames(1);
    EXPECT_EQ(current(), "Main Menu");
}

TEST_F(GameOverTest, OnlyTheFirstLeavingPressCountsSoTheLevelMatchesTheSceneLoaded) {
    arrive("LevelComplete", 5);
    screen().RestartButton();
    screen().NextButton();  // within the delay: the restart's load wins, so it must not move on
    // The menu button normally leaves within a frame, so had it counted, the main menu would have
    // come up before the restart's delay ran out.
    screen().MenuButton();
    EXPECT_EQ(store->getInt("Level"), 5);
    seconds(1.1f);
    EXPECT_EQ(current(), "Level5");
}

}  // namespace
}  // namespace furrow::test
