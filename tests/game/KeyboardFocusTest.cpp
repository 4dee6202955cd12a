#include <cctype>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/Controls.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

std::string pathOf(const GameObject& o) {
    const Transform* p = o.transform().parent();
    return p ? pathOf(p->gameObject()) + "/" + o.name() : o.name();
}

// Each screen of the game, and each of its dialogs opened over it, by keyboard alone.
struct Screen {
    const char* scene;
    const char* dialog;        // an object shown over the scene as the game shows it, or none
    const char* outcome = "";  // the last level's outcome, for the result screen
    const char* press = "";    // a control pressed first (the next tractor, a locked one)
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.scene << (*s.dialog ? std::string(" with ") + s.dialog : "");
}

class KeyboardFocusTest : public GameFixture, public ::testing::WithParamInterface<Screen> {
protected:
    KeyboardFocusTest() : GameFixture(true) {}
    void tap(const char* key) {
        input().pressKey(key);
        frames(1);
        input().releaseKey(key);
        frames(1);
    }
    void open(GameObject& o) {
        for (Transform* t = &o.transform(); t; t = t->parent()) {
            t->gameObject().setActive(true);
            const glm::vec3 s = t->localScale();
            if (s.x == 0.0f || s.y == 0.0f) t->setLocalScale(glm::vec3(1.0f));
        }
    }
};

// Tab goes round every control a player can press on the screen; a control the focus skips (a
// level's HUD, which the arrows drive past) has a key of its own on its badge.
TEST_P(KeyboardFocusTest, TabReachesEveryControlAndTheRestHaveTheirOwnKeys) {
    const Screen& screen = GetParam();
    store->setInt("setting", 1);
    store->setInt("Level", 1);
    store->setInt("Vehicle", 1);
    store->setInt("UnlockedLevel", 3);
    if (*screen.outcome) store->setString("GameOver", screen.outcome);
    load(screen.scene);
    frames(2);
    if (*screen.press) findControl(engine->world(), screen.press)->fire(Button::Event::Click);
    if (*screen.dialog) open(path(screen.dialog));
    frames(2);
    const UiSystem& ui = engine->get<UiSystem>();
    const UiLayout& layout = ui.layout();
    std::set<std::string> focusable, keyed;
    for (size_t i = 0; i < layout.nodes().size(); ++i) {
        const Button* b = layout.nodes()[i].button;
        if (!b || !b->usable() || !ui.buttons().reachable(b) || !layout.inScope(i) || !layout.visible(i)) continue;
        (b->focusable ? focusable : keyed).insert(pathOf(b->gameObject()));
        if (!b->focusable) {
            EXPECT_FALSE(UiPainter::keysOf(*b).empty())
                << pathOf(b->gameObject()) << " is neither focused nor has a key";
        }
    }
    tap("tab");
    std::set<std::string> visited;
    for (size_t i = 0; i < focusable.size() + 2; ++i, tap("tab"))
        if (const Button* b = ui.buttons().focus().focused(); b && ui.buttons().focus().visible())
            visited.insert(pathOf(b->gameObject()));
    EXPECT_EQ(visited, focusable);
    EXPECT_FALSE(focusable.empty() && keyed.empty() && *screen.dialog) << "the dialog shows no control";
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, KeyboardFocusTest,
    ::testing::Values(Screen{"Main Menu", ""}, Screen{"Main Menu", "Ui/Settings"}, Screen{"Main Menu", "Ui/QuitPanel"},
                      Screen{"Main Menu", "Ui/FreeCashDialog"}, Screen{"Vehicle Selection", ""},
                      Screen{"Vehicle Selection", "", "", "RightButton"},
                      Screen{"Vehicle Selection", "Ui/UnlockDialog"}, Screen{"Vehicle Selection", "Ui/NoCash"},
                      Screen{"Vehicle Selection", "Ui/FreeCashDialog"}, Screen{"Level Selection", ""},
                      Screen{"Game Over", "", "LevelComplete"}, Screen{"Game Over", "Ui/RateUs", "LevelComplete"},
                      Screen{"Game Over", "", "Crash"}, Screen{"Level1", ""}, Screen{"Level1", "Ui/PauseMenu"},
                      Screen{"Level1", "Ui/FuelDialog"}, Screen{"Level1", "Ui/SkipDialog"},
                      Screen{"Level1", "Ui/NoCash"}),
    [](const auto& info) {
        std::string name = std::string(info.param.scene) + info.param.dialog + info.param.outcome + info.param.press;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

}  // namespace
}  // namespace furrow::test
