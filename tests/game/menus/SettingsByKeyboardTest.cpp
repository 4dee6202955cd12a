/*
 * Works the main menu's settings panel with keys alone: by each control's own shortcut, by Tab and
 * Return, and by the arrows. Every test starts with the panel open. What a key did is read back
 * from the audio system, window, screen settings and store, and where the focus went from the UI
 * system's button focus. One table of controls serves both the shortcut test and the Tab test, and
 * its order matters because each row relies on the state left by the rows before it.
 */
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/WindowControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/client/ClientFixture.h"

namespace furrow::test {
namespace {

// The main menu's settings panel from the keyboard alone, in a window (so that its window rows
// show), on an 800 x 480 screen.
class SettingsByKeyboardTest : public ClientFixture {
protected:
    SettingsByKeyboardTest() : ClientFixture(true, 800, 480) {}
    void SetUp() override {
        // Marks the first visit as done, so the menu comes up with the panel closed and the "s"
        // key below is what opens it.
        store->setInt("setting", 1);
        load("Main Menu");
        frames(2);
        tap("s");
        ASSERT_TRUE(path("Ui/Settings").activeSelf());
    }
    // The key is down for one frame and up for the next, so two taps of the same key in a row
    // count as two presses.
    void tap(const char* key) {
        input().pressKey(key);
        frames(1);
        input().releaseKey(key);
        frames(1);
    }
    const ButtonFocus& focus() { return engine->get<UiSystem>().buttons().focus(); }
    std::string focusedName() { return focus().focused() ? focus().focused()->gameObject().name() : "none"; }
    // The panel's buttons the player can press now, by object name.
    std::set<std::string> panelButtons() {
        // Reads the current layout, so the result changes when one button takes another's place.
        // As a set it ignores order and repeats, which lets it be compared directly with the names
        // Tab visited.
        std::set<std::string> names;
        for (const UiLayout::Node& n : engine->get<UiSystem>().layout().nodes())
            if (n.button && n.button->usable() && inPanel(n.rect->gameObject()))
                names.insert(n.rect->gameObject().name());
        return names;
    }
    bool inPanel(const GameObject& o) {
        // Climbs from the object itself to the root and compares addresses, not names, so a button
        // of the same name elsewhere in the scene does not count.
        for (const Transform* t = &o.transform(); t; t = t->parent())
            if (&t->gameObject() == &path("Ui/Settings/Panel")) return true;
        return false;
    }
    float volume() { return engine->get<AudioSystem>().globalVolume(); }
    float level() { return engine->get<AudioSystem>().soundLevel(); }
    bool fullscreen() { return engine->get<WindowControl>().fullscreen(); }
    bool sharp() { return engine->screen().renderScale.has_value(); }

    // Each control of the panel in an order in which each press changes something, the key on
    // its badge, what its press changes, and the key of the way back where one is needed (the
    // button that took its place).
    struct Control {
        const char* name;
        const char* key;
        // Null where a later row undoes this one: Down takes the level from 1 to 0.9 and Up brings
        // it back to 1, and TiltCard is undone by Wheel.
        const char* back;
        std::function<bool(SettingsByKeyboardTest&)> pressed;
    };
    // Down has to precede Up, since the level starts at its full 1. TiltCard has to precede Wheel,
    // since the wheel is the choice in force at the start.
    static std::vector<Control> controls() {
        return {
            {"SoundOn", "m", "m", [](auto& t) { return t.volume() == 0.0f && t.store->getInt("volume") == 1; }},
            {"Down", "minus", nullptr, [](auto& t) { return std::fabs(t.level() - 0.9f) < 1e-4f; }},
            {"Up", "equals", nullptr, [](auto& t) { return t.level() == 1.0f; }},
            {"TiltCard", "t", nullptr, [](auto& t) { return t.store->getInt("Tilt") == 1; }},
            {"Wheel", "w", nullptr, [](auto& t) { return t.store->getInt("Tilt") == 0; }},
            {"PictureAuto", "p", "p", [](auto& t) { return t.sharp(); }},
            {"GuideOn", "g", "g", [](auto& t) { return t.store->getInt("furrow.guide.lines") == 0; }},
            {"FullScreen", "f", "f", [](auto& t) { return t.fullscreen(); }},
        };
    }
};

TEST_F(SettingsByKeyboardTest, EveryControlWearsABadgeAndAnswersItsKey) {
    for (const std::string& name : panelButtons()) {
        // Every name comes from the same layout a moment earlier, so the search below finds its
        // button before the pointer is used.
        const Button* b = nullptr;
        for (const UiLayout::Node& n : engine->get<UiSystem>().layout().nodes())
            if (n.button && n.rect->gameObject().name() == name && inPanel(n.rect->gameObject())) b = n.button;
        EXPECT_FALSE(UiPainter::keysOf(*b).empty()) << name << " has no key badge";
    }
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        tap(c.key);
        EXPECT_TRUE(c.pressed(*this));
        // Restores the setting before the next row, and leaves the table's button in place for a
        // later search by name.
        if (c.back) tap(c.back);
    }
    // After the whole table these settings are back where they began.
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_FALSE(fullscreen());
    EXPECT_FALSE(sharp());
    tap("escape");
    EXPECT_FALSE(path("Ui/Settings").activeSelf()) << "Esc closes the panel";
}

TEST_F(SettingsByKeyboardTest, TabVisitsEveryControlReturnPressesTheFocusedOneAndEscapeClosesThePanel) {
    EXPECT_FALSE(focus().visible()) << "no focus shows before a key moves it";
    tap("tab");
    ASSERT_TRUE(focus().visible());
    std::set<std::string> visited;
    // Twelve steps must be enough to go round the panel at least once; the surplus only revisits
    // names already in the set. A panel with more than twelve buttons needs a larger bound here
    // and in the loops below.
    for (int i = 0; i < 12; ++i, tap("tab")) visited.insert(focusedName());
    EXPECT_EQ(visited, panelButtons()) << "Tab goes round every control of the panel, and only those";
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        // The bound keeps a missing control from looping for ever; the assertion after it then
        // names the control that was not reached.
        for (int i = 0; i < 12 && focusedName() != c.name; ++i) tap("tab");
        ASSERT_EQ(focusedName(), c.name);
        tap("return");
        EXPECT_TRUE(c.pressed(*this));
        if (c.back) tap(c.back);
    }
    // Sound On gives way to Sound Off in its place: the focus goes with it, and Return unmutes.
    for (int i = 0; i < 12 && focusedName() != "SoundOn"; ++i) tap("tab");
    tap("return");
    frames(1);
    EXPECT_EQ(focusedName(), "SoundOff");
    tap("return");
    frames(1);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_EQ(focusedName(), "SoundOn");
    // Puts the focus inside the panel first, so that finding it on Play afterwards shows that it
    // moved when the panel closed.
    for (int i = 0; i < 12 && focusedName() != "PictureAuto"; ++i) tap("tab");
    tap("escape");
    frames(1);
    EXPECT_FALSE(path("Ui/Settings").activeSelf());
    EXPECT_EQ(focusedName(), "Play") << "the panel gone, the focus rests on Play, not on what lay under the control it "
                                        "had";
}

TEST_F(SettingsByKeyboardTest, TheArrowsMoveTheFocusToTheNeighbourThatWayAndAClickHidesIt) {
    tap("down");  // brings it into view where it rests
    ASSERT_TRUE(focus().visible());
    // The steps form one chain that starts at SoundOn.
    for (int i = 0; i < 12 && focusedName() != "SoundOn"; ++i) tap("tab");
    // Each step starts where the one before it ended, so a row cannot be moved or dropped alone.
    // Up is not always the reverse of down: down from TiltCard leads to GuideOn, but up from
    // GuideOn leads to PictureAuto.
    const struct Step {
        const char* key;
        const char* to;
    } steps[] = {{"down", "Down"},    {"right", "Up"},        {"right", "Wheel"}, {"right", "TiltCard"},
                 {"down", "GuideOn"}, {"down", "FullScreen"}, {"up", "GuideOn"},  {"up", "PictureAuto"},
                 {"up", "Down"},      {"up", "SoundOn"}};
    for (const Step& s : steps) {
        tap(s.key);
        EXPECT_EQ(focusedName(), s.to) << "after " << s.key << " to " << s.to;
    }
    // Shift stays down across the whole tap, so the Tab inside it is read as Shift+Tab. The chain
    // above ended on SoundOn, from which going back leads to Close.
    input().pressKey("left-shift");
    tap("tab");
    input().releaseKey("left-shift");
    frames(1);
    EXPECT_EQ(focusedName(), "Close") << "Shift+Tab goes back in reading order, to the title row";
    input().pressMouse(0, {10, 10});
    frames(1);
    input().releaseMouse(0, {10, 10});
    frames(1);
    EXPECT_FALSE(focus().visible()) << "a pointer pressed puts the focus out of view";
}

}  // namespace
}  // namespace furrow::test
