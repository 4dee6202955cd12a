/*
 * Checks the immediate-mode Gui and the UiPainter that turns it, together with the scene's UI
 * objects, into a list of quads. The Gui tests need no engine: they change its state, draw, and
 * read back the commands. The painter tests load a scene, run frames so that layout and button
 * state are up to date, then inspect the quads' order, colour, position and kind. Since quads
 * carry no object name, the tests recognise them by their index or rectangle.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/TextureImage.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiPainter.h"
#include "tests/engine/ui/UiFixture.h"

namespace furrow {
namespace {

// The third coordinate is 1 so that the matrix's translation applies, which a rotation about a
// pivot other than the origin depends on.
glm::vec2 apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

// The point (150, 100) is (50, 0) from the pivot; a quarter turn makes that (0, 50), so it lands
// on (100, 150). Rotations add up on the one matrix, which is why turning by -90 brings it back to
// x 150. The tolerance absorbs the rounding of sine and cosine.
TEST(GuiTest, RotatingAboutAPivotKeepsThePivotAndTurnsClockwiseOnScreen) {
    Gui gui;
    gui.rotateAroundPivot(90.0f, {100, 100});
    const glm::mat3& m = gui.matrix();
    const glm::vec2 pivot = apply(m, {100, 100}), right = apply(m, {150, 100});
    EXPECT_NEAR(pivot.x, 100.0f, 1e-4f);
    EXPECT_NEAR(pivot.y, 100.0f, 1e-4f);
    // GUI space has y down: a point to the right of the pivot turns to below it.
    EXPECT_NEAR(right.x, 100.0f, 1e-4f);
    EXPECT_NEAR(right.y, 150.0f, 1e-4f);
    gui.rotateAroundPivot(-90.0f, {100, 100});
    EXPECT_NEAR(apply(gui.matrix(), {150, 100}).x, 150.0f, 1e-4f);
}

// Each command copies the state at the time of its draw, so the font size set after the texture
// belongs to the label. The matrix can be compared exactly because nothing rotates after the draw.
// A reset drops the commands and also restores the identity matrix and depth 0.
TEST(GuiTest, CommandsKeepTheStateTheyWereDrawnWith) {
    Gui gui;
    gui.setDepth(2);
    gui.setColor({1, 0, 0, 1});
    gui.rotateAroundPivot(30.0f, {0, 0});
    gui.drawTexture({1, 2, 3, 4}, TextureRef{"steering_wheel"});
    gui.setFontSize(24.0f);
    gui.label({0, 0, 10, 10}, "hi");
    ASSERT_EQ(gui.commands().size(), 2u);
    EXPECT_EQ(gui.commands()[0].depth, 2);
    EXPECT_EQ(gui.commands()[0].texture.name, "steering_wheel");
    EXPECT_EQ(gui.commands()[0].matrix, gui.matrix());
    EXPECT_EQ(gui.commands()[1].fontSize, 24.0f);
    gui.reset();
    EXPECT_TRUE(gui.commands().empty());
    EXPECT_EQ(gui.matrix(), glm::mat3(1.0f));
    EXPECT_EQ(gui.depth(), 0);
}

class UiPainterTest : public test::UiFixture {
protected:
    // Made at the first call and shared by the tests after it, so the fonts are set up once per
    // process.
    static Fonts& fonts() {
        static Fonts f;
        return f;
    }
    // Reads the layout and buttons as the engine last left them, so input sent without a frame
    // after it is not reflected. `hints` chooses between keyboard and gamepad badges.
    DrawList2D paint(const Gui& gui, UiPainter::Hints hints = UiPainter::Hints::Keys) {
        UiPainter painter(fonts());
        const UiSystem& ui = engine->get<UiSystem>();
        return painter.build(ui.layout(), gui, ui.buttons(), hints);
    }
};

TEST_F(UiPainterTest, ObjectsFirstInHierarchyOrderThenTheGuiDeepestFirst) {
    uiScene(R"({"name": "Panel", "components": [)" + rect({0, 0}, {0, 0}, {0, 0}, {200, 100}) +
            R"(, {"type": "UiImage", "color": "#ff0000", "cornerRadius": 12}]})");
    Gui gui;
    // The depth 1 quad is drawn first and yet expected last, so the order must come from depth and
    // not from the order of the calls.
    gui.setDepth(1);
    gui.drawTexture({0, 0, 10, 10}, TextureRef{"white"});
    gui.setDepth(5);
    // Registering the texture gives it an index of its own, by which the expectations tell the two
    // Gui quads apart.
    TextureLibrary::add("test_grey",
                        [] { return TextureImage::paint(2, 2, 1, [](glm::vec2) { return glm::vec4(0.5f); }); });
    gui.drawTexture({0, 0, 20, 20}, TextureRef{"test_grey"});
    const DrawList2D list = paint(gui);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(list[0].radius, 12.0f);
    EXPECT_EQ(list[1].texture, TextureLibrary::indexOf("test_grey")) << "depth 5 lies under depth 1";
    EXPECT_EQ(list[2].texture, TextureLibrary::indexOf("white"));
}

TEST_F(UiPainterTest, TextBecomesGlyphsAndShortcutsGetAKeyCapOverTheLabel) {
    uiScene(button("Pause", {10, 10}, {80, 60}, R"(, "shortcut": "p")") + R"(, {"name": "Title", "components": [)" +
            rect({0, 0}, {0, 0}, {200, 0}, {200, 40}) + R"(, {"type": "UiText", "text": "Farm"}]})");
    const DrawList2D list = paint(Gui());
    // The button has no UiText, so its name adds no glyphs: four come from "Farm" and one from the
    // cap. Pause spans x 10 to 90, so its own quad starts at x 10 and fails the x > 60 test, which
    // leaves the cap's quads.
    size_t glyphs = 0, capFaces = 0;
    for (const Quad2D& q : list) {
        glyphs += q.kind == Quad2D::Kind::Glyph;
        // The cap sits in the button's top right corner.
        capFaces += q.kind == Quad2D::Kind::Plain && q.rect.x > 60.0f && q.rect.x < 90.0f && q.rect.y < 20.0f;
    }
    EXPECT_EQ(glyphs, 5u) << "F, a, r, m and the cap's P";
    EXPECT_EQ(capFaces, 2u) << "the cap and its shadow";
}

TEST_F(UiPainterTest, WithTheGamepadTheBadgesNameItsButtonsAndARingMarksTheFocus) {
    uiScene(button("Play", {100, 100}, {100, 60}, R"(, "shortcut": "return")") + "," +
            button("Camera", {300, 100}, {100, 60}, R"(, "shortcut": "c", "pad": "y")") + "," +
            button("Quit", {500, 100}, {100, 60}, R"(, "shortcut": "escape")") + "," +
            button("Rate", {100, 300}, {100, 60}, R"(, "shortcut": "r")"));
    const Button& play = component<Button>("Play");
    const Button* none = nullptr;
    // The second argument is the focused button. Play has no pad button of its own, so it gets "A"
    // just while it is the focus and an empty string otherwise.
    EXPECT_EQ(UiPainter::padOf(play, &play), "A");
    EXPECT_EQ(UiPainter::padOf(play, none), "");
    EXPECT_EQ(UiPainter::padOf(component<Button>("Camera"), &play), "Y");
    EXPECT_EQ(UiPainter::padOf(component<Button>("Quit"), &play), "B") << "B presses what Escape does";
    EXPECT_EQ(UiPainter::padOf(component<Button>("Rate"), &play), "") << "a key of its own only: no badge";
    // The first use of the d-pad does not move down to Rate; it makes the focus appear on Play,
    // where the ring is looked for.
    input().pressPadButton("down");
    frames(1);
    const DrawList2D pad = paint(Gui(), UiPainter::Hints::Pad);
    // The ring: a plain quad a little larger than Play, drawn just before it.
    size_t ring = 0;
    // A rect holds x, y, width and height. The ring starts left of x 100, is wider than 100 and
    // comes right before the quad that equals Play's rectangle. Writing i + 1 < size keeps an
    // empty list from wrapping the unsigned count.
    for (size_t i = 0; i + 1 < pad.size(); ++i)
        ring += pad[i].rect.x < 100.0f && pad[i].rect.z > 100.0f && pad[i + 1].rect == glm::vec4(100, 100, 100, 60);
    EXPECT_EQ(ring, 1u);
    size_t badges = 0;
    // Badges stick out above the top row, so y is under 100. The height limit of 20 leaves out the
    // ring, which also starts above the row but is taller than the button, and Rate at y 300 is
    // too low to count.
    for (const Quad2D& q : pad) badges += q.kind == Quad2D::Kind::Plain && q.rect.y < 100.0f && q.rect.w < 20.0f;
    EXPECT_EQ(badges, 2u * 3u) << "A on Play, Y on Camera, B on Quit: each a face and its shadow";
    input().pressKey("c");  // the keyboard, but no key that moves the focus
    frames(1);
    const DrawList2D keys = paint(Gui(), UiPainter::Hints::Keys);
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        EXPECT_FALSE(keys[i + 1].rect == glm::vec4(100, 100, 100, 60) && keys[i].rect.x < 100.0f)
            << "no ring with the keyboard's badges";
}

TEST_F(UiPainterTest, AHeldButtonDrawsDarker) {
    uiScene(button("Go", {100, 100}, {100, 60}));
    // Quad 0 is the button's own image: "Log" draws nothing and there is no other object.
    const Color idle = paint(Gui())[0].color;
    input().pressMouse(0, at(150, 130));
    frames(1);
    // Painted while the mouse is still down. Only the colour may darken; the alpha has to match
    // exactly, so a held button does not turn see-through.
    const Color held = paint(Gui())[0].color;
    EXPECT_LT(held.r, idle.r);
    EXPECT_EQ(held.a, idle.a);
}

}  // namespace
}  // namespace furrow
