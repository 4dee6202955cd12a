#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/driving/SteeringController.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// Every scene of the game, by name.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir() / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

const glm::ivec2 kSizes[] = {{800, 480}, {1280, 720}, {1024, 768}, {1920, 1080}, {2560, 1080}};

// Half a pixel of slack: rectangles that meet at an edge, give or take rounding, do not overlap.
constexpr float kSlack = 0.5f;

bool overlap(const Rect& a, const Rect& b) {
    return a.x + a.width > b.x + kSlack && b.x + b.width > a.x + kSlack && a.y + a.height > b.y + kSlack &&
           b.y + b.height > a.y + kSlack;
}

bool inside(const Rect& r, const Rect& outer) {
    return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack && r.x + r.width <= outer.x + outer.width + kSlack &&
           r.y + r.height <= outer.y + outer.height + kSlack;
}

std::string show(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return s.str();
}

std::string pathOf(const GameObject& o) {
    const Transform* p = o.transform().parent();
    return p ? pathOf(p->gameObject()) + "/" + o.name() : o.name();
}

// What a player sees of one screen and can press: its buttons with their key caps, the
// pointer-catching images that are not part of a button (panels, gauges, bars), and the
// steering wheel of a level.
struct Box {
    std::string what;
    Rect rect;
    int node = -1;        // -1: the wheel, drawn by the GUI pass
    bool keyCap = false;  // the key cap of the button at `node`
};

// A scene laid out at the five screen shapes. Each screen is checked: the scene as it starts,
// and each of its hidden parts (a dialog, a panel, a button shown later, a rolled-up dialog)
// shown on its own. On one screen no two boxes overlap, unless one lies inside the other or
// they stand in the same place (alternatives shown one at a time); every button lies inside its
// panel (the nearest image around it) and every box inside the screen. What a scroll view
// scrolls is left out of the inside rules.
class ScreenLayoutTest : public GameFixture, public ::testing::WithParamInterface<std::string> {
protected:
    ScreenLayoutTest() : GameFixture(true) {}

    void checkScreen(const std::string& variant) {
        UiSystem& ui = engine->get<UiSystem>();
        ui.relayout();
        const UiLayout& layout = ui.layout();
        const auto& nodes = layout.nodes();
        const Rect screen{0, 0, static_cast<float>(engine->screen().width),
                          static_cast<float>(engine->screen().height)};
        const std::string where = GetParam() + " at " + std::to_string(engine->screen().width) + "x" +
                                  std::to_string(engine->screen().height) + ", " + variant + ": ";
        // What a scroll view moves: its content and everything in it.
        std::vector<bool> scrolled(nodes.size(), false);
        for (size_t i = 0; i < nodes.size(); ++i)
            for (const auto& c : nodes[i].rect->gameObject().components())
                if (const auto* view = dynamic_cast<const UiScrollRect*>(c.get()); view && view->content)
                    for (size_t j = i; j < nodes[i].subtreeEnd; ++j)
                        if (nodes[j].rect == view->content)
                            std::fill(scrolled.begin() + static_cast<long>(j),
                                      scrolled.begin() + static_cast<long>(nodes[j].subtreeEnd), true);
        std::vector<Box> boxes;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (!layout.inScope(i) || !layout.visible(i) || static_cast<int>(i) == layout.modal()) continue;
            const UiLayout::Node& n = nodes[i];
            const bool button = n.button && n.button->isActiveAndEnabled();
            const bool catches = n.image && n.image->isActiveAndEnabled() && n.image->raycastTarget;
            if (!button && (!catches || insideButton(layout, i))) continue;
            const std::string name = pathOf(n.rect->gameObject());
            boxes.push_back({name, n.rect->screenRect(), static_cast<int>(i)});
            if (button && !UiPainter::keysOf(*n.button).empty())
                boxes.push_back(
                    {name + " (key cap)",
                     UiPainter::keyCapRect(fonts, n.rect->screenRect(), UiPainter::keysOf(*n.button), layout.scale()),
                     static_cast<int>(i), true});
            if (!scrolled[i] && button) {
                const Rect panel = panelOf(layout, i, screen);
                EXPECT_TRUE(inside(n.rect->screenRect(), panel))
                    << where << name << " " << show(n.rect->screenRect()) << " leaves its panel " << show(panel);
            }
        }
        if (layout.modal() < 0)
            for (const GameObject* o : engine->world().roots()) addWheel(*o, boxes);
        for (size_t a = 0; a < boxes.size(); ++a) {
            const bool moves = boxes[a].node >= 0 && scrolled[static_cast<size_t>(boxes[a].node)];
            EXPECT_TRUE(moves || inside(boxes[a].rect, screen))
                << where << boxes[a].what << " " << show(boxes[a].rect) << " leaves the screen";
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                if (related(layout, boxes[a], boxes[b]) || boxes[a].rect == boxes[b].rect) continue;
                EXPECT_FALSE(overlap(boxes[a].rect, boxes[b].rect))
                    << where << boxes[a].what << " " << show(boxes[a].rect) << " overlaps " << boxes[b].what << " "
                    << show(boxes[b].rect);
            }
        }
    }

    // One lies inside the other in the hierarchy (a button in its panel, a key cap on its button).
    static bool related(const UiLayout& layout, const Box& a, const Box& b) {
        if (a.node < 0 || b.node < 0) return false;
        const auto& nodes = layout.nodes();
        auto within = [&](int outer, int inner) {
            return inner >= outer && static_cast<size_t>(inner) < nodes[static_cast<size_t>(outer)].subtreeEnd;
        };
        if (a.keyCap && b.keyCap) return a.node == b.node;
        if (a.keyCap) return within(b.node, a.node);
        if (b.keyCap) return within(a.node, b.node);
        return within(a.node, b.node) || within(b.node, a.node);
    }

    static bool insideButton(const UiLayout& layout, size_t node) {
        for (int p = layout.nodes()[node].parent; p >= 0; p = layout.nodes()[static_cast<size_t>(p)].parent)
            if (layout.nodes()[static_cast<size_t>(p)].button) return true;
        return false;
    }

    // The nearest image around a node, or the screen.
    static Rect panelOf(const UiLayout& layout, size_t node, const Rect& screen) {
        for (int p = layout.nodes()[node].parent; p >= 0; p = layout.nodes()[static_cast<size_t>(p)].parent) {
            const UiLayout::Node& n = layout.nodes()[static_cast<size_t>(p)];
            if (n.image && n.image->isActiveAndEnabled() && p != layout.modal()) return n.rect->screenRect();
        }
        return screen;
    }

    void addWheel(const GameObject& o, std::vector<Box>& boxes) {
        if (!o.activeInHierarchy()) return;
        if (const auto* wheel = o.getComponent<SteeringController>(); wheel && wheel->isActiveAndEnabled())
            boxes.push_back({pathOf(o) + " (wheel)", wheel->steeringRect});
        for (const Transform* c : o.transform().children()) addWheel(c->gameObject(), boxes);
    }

    // The hidden parts of the scene: inactive objects with a UiRect, and rolled-up ones.
    void collectHidden(GameObject& o, std::vector<GameObject*>& out) {
        if (o.getComponent<UiRect>() &&
            (!o.activeSelf() || o.transform().localScale().x == 0.0f || o.transform().localScale().y == 0.0f))
            out.push_back(&o);
        for (Transform* c : o.transform().children()) collectHidden(c->gameObject(), out);
    }

    // Shows `o` and whatever hides it above, checks the screen, and puts everything back.
    void checkShown(GameObject& o) {
        std::vector<std::pair<GameObject*, glm::vec3>> changed;
        for (Transform* t = &o.transform(); t; t = t->parent()) {
            GameObject& g = t->gameObject();
            const glm::vec3 scale = t->localScale();
            changed.emplace_back(&g, scale);
            if (scale.x == 0.0f || scale.y == 0.0f) t->setLocalScale(glm::vec3(1.0f));
        }
        std::vector<GameObject*> activated;
        for (auto it = changed.rbegin(); it != changed.rend(); ++it)
            if (!it->first->activeSelf()) {
                it->first->setActive(true);
                activated.push_back(it->first);
            }
        // What stands in its place gives way to it (Buy for Select, one specification panel for another).
        std::vector<GameObject*> replaced;
        if (const Transform* parent = o.transform().parent())
            for (Transform* sibling : parent->children()) {
                GameObject& other = sibling->gameObject();
                if (&other != &o && other.activeSelf() && placedAlike(other, o)) {
                    other.setActive(false);
                    replaced.push_back(&other);
                }
            }
        checkScreen("with " + pathOf(o) + " shown");
        for (GameObject* other : replaced) other->setActive(true);
        for (auto it = activated.rbegin(); it != activated.rend(); ++it) (*it)->setActive(false);
        for (auto& [g, scale] : changed) g->transform().setLocalScale(scale);
    }

    static bool placedAlike(const GameObject& a, const GameObject& b) {
        const UiRect* x = a.getComponent<UiRect>();
        const UiRect* y = b.getComponent<UiRect>();
        return x && y && x->anchorMin == y->anchorMin && x->anchorMax == y->anchorMax && x->pivot == y->pivot &&
               x->position == y->position && x->size == y->size;
    }

    Fonts fonts;
};

TEST_P(ScreenLayoutTest, NoTwoControlsOfAScreenOverlapAndNoneLeavesItsPanelOrTheScreen) {
    load(GetParam());
    for (glm::ivec2 size : kSizes) {
        engine->screen().width = size.x;
        engine->screen().height = size.y;
        frames(2);
        checkScreen("as it starts");
        std::vector<GameObject*> hidden;
        for (GameObject* root : std::vector<GameObject*>(engine->world().roots())) collectHidden(*root, hidden);
        for (GameObject* o : hidden) checkShown(*o);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ScreenLayoutTest, ::testing::ValuesIn(sceneNames()), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace furrow::test
