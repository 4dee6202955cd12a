/*
 * Checks how UiLayout turns UiRect components into screen rectangles. The first tests call place
 * and scaleFactor with plain numbers; the others load a small JSON scene through the fixture, read
 * rectangles or the node list back, and after a change run at least one frame before reading
 * again. The last class compares the layout the engine keeps from frame to frame with one built
 * from scratch. Both point at the same UiRect objects, so the engine's is written out as text
 * before the fresh one is built.
 */
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace furrow {
namespace {

struct Placement {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect want;
};

TEST(UiLayoutPlaceTest, AnchorsPivotAndSizeGiveTheRectangle) {
    const Rect parent{10, 20, 200, 100};
    // Along each axis the length is the anchor span plus size, and the pivot sits at its own
    // fraction of that span, moved by position. Stretched across: 200 - 20 = 180 wide, and x is 10
    // + 0.5 * 200 - 0.5 * 180 = 20. Bottom right: the anchor point (210, 120) moves to (205, 115),
    // and taking off the whole size gives (165, 95).
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {90, 60, 40, 20}},
        {"top left corner", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {40, 20}, {15, 26, 40, 20}},
        {"bottom right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 20}, {165, 95, 40, 20}},
        {"stretched across", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {20, 25, 180, 90}},
        {"stretched along the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 30}, {10, 24, 200, 30}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        UiRect r;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.position = c.position;
        r.size = c.size;
        const Rect got = UiLayout::place(r, parent);
        EXPECT_FLOAT_EQ(got.x, c.want.x);
        EXPECT_FLOAT_EQ(got.y, c.want.y);
        EXPECT_FLOAT_EQ(got.width, c.want.width);
        EXPECT_FLOAT_EQ(got.height, c.want.height);
    }
}

TEST(UiLayoutPlaceTest, TheReferenceScreenScalesEvenly) {
    EXPECT_FLOAT_EQ(UiLayout::scaleFactor(800, 480), 1.0f);
    EXPECT_FLOAT_EQ(UiLayout::scaleFactor(1600, 960), 2.0f);
    // The factor is the geometric mean of width / 800 and height / 480: here the ratios 1.6 and
    // 1.5 give about 1.549 for both axes.
    EXPECT_NEAR(UiLayout::scaleFactor(1280, 720), std::sqrt(1.6f * 1.5f), 1e-6f);
    EXPECT_NEAR(UiLayout::scaleFactor(1920, 1080), std::sqrt(2.4f * 2.25f), 1e-6f);
}

class UiLayoutTest : public test::UiFixture {};

TEST_F(UiLayoutTest, CornersStayAtTheCornersAtAnySize) {
    // The arguments of rect are anchor, pivot, position and size. Anchor and pivot are both the
    // top right corner, so x is 800 - 10 - 50 = 740.
    uiScene(R"({"name": "Pause", "components": [)" + rect({1, 0}, {1, 0}, {-10, 10}, {50, 50}) + "]}");
    Rect r = rectOf("Pause").screenRect();
    EXPECT_FLOAT_EQ(r.x, 740);
    EXPECT_FLOAT_EQ(r.y, 10);
    EXPECT_FLOAT_EQ(r.width, 50);
    engine->screen().width = 1920;
    engine->screen().height = 1080;
    frames(1);
    r = rectOf("Pause").screenRect();
    // About 2.324, which makes the margin 23.2 pixels and the side 116.2.
    const float s = UiLayout::scaleFactor(1920, 1080);
    EXPECT_NEAR(r.x + r.width, 1920.0f - 10.0f * s, 1e-3f) << "pinned to the right edge";
    EXPECT_NEAR(r.y, 10.0f * s, 1e-3f);
    EXPECT_NEAR(r.width, r.height, 1e-3f) << "square stays square";
    EXPECT_NEAR(r.width, 50.0f * s, 1e-3f);
}

TEST_F(UiLayoutTest, LocalScaleShrinksTheDrawnRectAboutThePivotAndCarriesToChildren) {
    // A fuel bar: pivot at its bottom, scaled to half its height.
    uiScene(R"({"name": "Bar", "scale": [1, 0.5, 1], "components": [)" +
            rect({0, 0}, {0.5f, 1}, {100, 300}, {40, 200}) + R"(], "children": [{"name": "Tip", "components": [)" +
            rect({0.5f, 0}, {0.5f, 0}, {0, 0}, {40, 20}) + "]}]}");
    // Unscaled, the bar runs from y 100 to 300. Halving it about the pivot at y 300 leaves 200 to
    // 300, while layoutRect keeps the height from before the scale. Tip hangs from the bar's top
    // edge, so it starts at y 200 and its own height of 20 is halved too.
    const Rect bar = rectOf("Bar").screenRect();
    EXPECT_FLOAT_EQ(bar.y + bar.height, 300.0f) << "the bottom edge stays";
    EXPECT_FLOAT_EQ(bar.height, 100.0f);
    EXPECT_FLOAT_EQ(bar.width, 40.0f);
    EXPECT_FLOAT_EQ(rectOf("Bar").layoutRect().height, 200.0f);
    const Rect tip = rectOf("Bar/Tip").screenRect();
    EXPECT_FLOAT_EQ(tip.y, bar.y) << "the child rides with the scaled top";
    EXPECT_FLOAT_EQ(tip.height, 10.0f);
}

TEST_F(UiLayoutTest, NodesFollowHierarchyOrderAndSkipInactiveObjects) {
    uiScene(R"({"name": "Back", "components": [)" + rect({0, 0}, {0, 0}, {0, 0}, {10, 10}) + R"(], "children": [
                 {"name": "Hidden", "active": false, "components": [)" +
            rect({0, 0}, {0, 0}, {0, 0}, {10, 10}) + R"(]},
                 {"name": "Group", "children": [{"name": "Deep", "components": [)" +
            rect({0, 0}, {0, 0}, {0, 0}, {10, 10}) + R"(]}]}]},
             {"name": "Front", "components": [)" +
            rect({0, 0}, {0, 0}, {0, 0}, {10, 10}) + "]}");
    // Nodes stand depth first, a parent before its children, and parent is an index into the same
    // list. subtreeEnd is one past the last descendant: Back is node 0 and Deep node 1, so Back's
    // subtree ends at 2, where Front begins.
    const auto& nodes = engine->get<UiSystem>().layout().nodes();
    std::vector<std::string> names;
    for (const auto& n : nodes) names.push_back(n.rect->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Deep", "Front"}));
    EXPECT_EQ(nodes[1].parent, 0) << "a plain object in between is passed through";
    EXPECT_EQ(nodes[0].subtreeEnd, 2u);
}

TEST_F(UiLayoutTest, TheTopmostCatchingRectangleTakesThePointer) {
    uiScene(button("Under", {0, 0}, {100, 100}) + "," + button("Over", {50, 50}, {100, 100}) + "," +
            R"({"name": "Label", "components": [)" + rect({0, 0}, {0, 0}, {0, 0}, {100, 100}) +
            R"(, {"type": "UiText", "text": "x"}]})");
    const UiLayout& layout = engine->get<UiSystem>().layout();
    // A negative index means that nothing catches the pointer. Under covers 0 to 100 and Over 50
    // to 150 on both axes, so (75, 75) lies in both and the later node wins.
    auto nameAt = [&](float x, float y) {
        const int i = layout.hit({x, y});
        return i < 0 ? std::string("none") : layout.nodes()[static_cast<size_t>(i)].rect->gameObject().name();
    };
    EXPECT_EQ(nameAt(25, 25), "Under") << "text is no raycast target";
    EXPECT_EQ(nameAt(75, 75), "Over");
    EXPECT_EQ(nameAt(149, 149), "Over");
    EXPECT_EQ(nameAt(150, 150), "none") << "right and bottom edges are outside";
}

// A centred panel that fits its height to its rows: hung from its top, they set it; a row that
// hides takes its height away, and rows stretched over the panel or hung from its foot do not count.
TEST_F(UiLayoutTest, APanelThatFitsItsRowsIsAsTallAsTheRowsItShows) {
    // The counted rows end at 20 + 40 = 60 for Top, 100 + 20 = 120 for Row, whose pivot is its
    // middle, and 140 + 60 = 200 for Rows. The lowest plus the padding of 10 gives 210, in place
    // of the 400 in size.
    uiScene(R"({"name": "Panel", "components": [)" + rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400}) +
            R"(, {"type": "UiFitHeight", "padding": 10}], "children": [
                 {"name": "Top", "components": [)" +
            rect({0, 0}, {0, 0}, {20, 20}, {100, 40}) + R"(]},
                 {"name": "Row", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0.5],
                                                 "position": [0, 100], "size": [0, 40]}]},
                 {"name": "Rows", "components": [)" +
            rect({0, 0}, {0, 0}, {20, 140}, {100, 60}) + R"(]},
                 {"name": "Back", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 900]}]},
                 {"name": "Foot", "components": [)" +
            rect({0, 1}, {0, 1}, {0, 300}, {10, 10}) + "]}]}");
    const Rect& panel = rectOf("Panel").screenRect();
    EXPECT_FLOAT_EQ(panel.height, 210.0f) << "down to the foot of Rows, and the padding";
    EXPECT_FLOAT_EQ(panel.y, 240.0f - 105.0f) << "still centred";
    EXPECT_FLOAT_EQ(rectOf("Panel/Top").screenRect().y, panel.y + 20.0f);
    path("Panel/Rows").setActive(false);
    frames(1);
    EXPECT_FLOAT_EQ(rectOf("Panel").screenRect().height, 130.0f) << "down to the centred Row's foot";
    // Row now ends at 60 + 20 = 80, still lower than Top at 60, so the panel is 80 + 10 = 90 high.
    component<UiRect>("Panel/Row").position.y = 60.0f;
    frames(1);
    EXPECT_FLOAT_EQ(rectOf("Panel").screenRect().height, 90.0f) << "a row moved in place";
}

// The layout stands from frame to frame while nothing it is built from changes. After each
// change, the frame's layout must be the one a fresh build gives, and differ from the one before.
class UiLayoutChangeTest : public test::UiFixture {
protected:
    // The nodes' names, drawn rectangles and buttons, and the modal node.
    static std::string describe(const UiLayout& layout) {
        // The rectangles are read from the UiRect objects, not from the layout itself, so the text
        // is a snapshot of the latest build over them.
        std::ostringstream out;
        for (const auto& n : layout.nodes()) {
            const Rect& r = n.rect->screenRect();
            out << n.rect->gameObject().name() << "@" << r.x << "," << r.y << "," << r.width << "x" << r.height
                << (n.button ? " button" : "") << " parent " << n.parent << "; ";
        }
        out << "modal " << layout.modal();
        return out.str();
    }
    // Gathers the enabled rectangles depth first. It goes on below an object whose own UiRect is
    // missing or disabled, since rectangles further down can still take part.
    static void collect(Transform& t, std::vector<UiRect*>& out) {
        if (UiRect* r = t.gameObject().getComponent<UiRect>(); r && r->isActiveAndEnabled()) out.push_back(r);
        for (Transform* c : t.children()) collect(*c, out);
    }
    // The layout is a local one and carries nothing over from earlier frames. The rectangles are
    // passed in plain hierarchy order, so applying sortingOrder is left to build.
    std::string fresh() {
        std::vector<UiRect*> rects;
        for (GameObject* root : engine->world().roots()) collect(root->transform(), rects);
        UiLayout layout;
        layout.build(engine->world(), rects, engine->screen().width, engine->screen().height);
        return describe(layout);
    }
};

TEST_F(UiLayoutChangeTest, TheFramesLayoutFollowsEveryChangeItIsBuiltFrom) {
    // The changes run in turn on one scene and pile up, so their order matters: Hud/Bar/Go,
    // destroyed last, exists only once Go has moved under Bar.
    const struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"a position", [this] { rectOf("Hud/Bar").position.x += 20.0f; }},
        {"anchors",
         [this] {
             rectOf("Hud/Bar").anchorMax = {0.5f, 0.5f};
         }},
        {"a pivot",
         [this] {
             rectOf("Hud/Bar").pivot = {1.0f, 1.0f};
         }},
        {"a size",
         [this] {
             rectOf("Hud/Go").size = {60.0f, 30.0f};
         }},
        {"a local scale",
         [this] {
             path("Hud/Bar").transform().setLocalScale({1.0f, 0.5f, 1.0f});
         }},
        {"the modal's image no longer catching", [this] { component<UiImage>("Dialog").raycastTarget = false; }},
        {"the next modal's button disabled", [this] { component<Button>("Hud").setEnabled(false); }},
        {"the image catching again", [this] { component<UiImage>("Dialog").raycastTarget = true; }},
        {"the sorting order", [this] { rectOf("Hud").sortingOrder = 5; }},
        {"a hidden object", [this] { path("Dialog").setActive(false); }},
        {"a rectangle disabled", [this] { rectOf("Hud/Bar").setEnabled(false); }},
        {"and enabled", [this] { rectOf("Hud/Bar").setEnabled(true); }},
        {"a new parent", [this] { path("Hud/Go").transform().setParent(&path("Hud/Bar").transform(), false); }},
        {"a button added", [this] { path("Hud/Bar").addComponent<Button>(); }},
        {"a new object",
         [this] {
             engine->world().createObject("Badge").addComponent<UiRect>().size = {5.0f, 5.0f};
         }},
        {"the screen's size", [this] { engine->screen().width = 1024; }},
        {"an object destroyed", [this] { engine->world().destroy(path("Hud/Bar/Go")); }},
    };
    uiScene(
        R"({"name": "Hud", "components": [)" + rect({0, 0}, {0, 0}, {0, 0}, {800, 480}) +
        R"(, {"type": "Button"}], "children": [
                 {"name": "Bar", "components": [)" +
        rect({0, 0}, {0, 0}, {10, 10}, {100, 20}) + R"(]},)" + button("Go", {200, 10}, {40, 40}) + "]}," +
        R"({"name": "Dialog", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                                  {"type": "UiImage"}]})");
    const UiLayout& layout = engine->get<UiSystem>().layout();
    std::string before = describe(layout);
    ASSERT_EQ(before, fresh());
    // The rows about the modal would test nothing if the scene did not start with one.
    ASSERT_GE(layout.modal(), 0);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        frames(2);  // an object destroyed goes at the end of the frame
        // Read before fresh runs, because a build over the same UiRect objects could hide a stale
        // rectangle in the engine's layout.
        const std::string now = describe(layout);
        EXPECT_EQ(now, fresh());
        EXPECT_NE(now, before) << "the change shows in the layout";
        before = now;
    }
    frames(2);
    EXPECT_EQ(describe(layout), before) << "nothing changed, nothing moves";
}

}  // namespace
}  // namespace furrow
