/*
 * Turns the enabled UiRects of a world into a flat list of nodes in draw order, each with its
 * place on the screen, and answers hits and input scope from that list. build walks the hierarchy
 * and lists parents before their children, so a subtree is an unbroken run of indices and a higher
 * index draws on top. update reuses the list while its structure holds and places again only what
 * moved; when it returns false the caller has to build. Placement works in reference units and
 * multiplies by scale_ for pixels.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFitHeight.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace furrow {

// The geometric mean of the two ratios to the reference size: twice the width at the same height
// scales by about 1.41, twice both by 2.
float UiLayout::scaleFactor(int width, int height) {
    return std::sqrt(static_cast<float>(width) / kReferenceWidth * static_cast<float>(height) / kReferenceHeight);
}

Rect UiLayout::place(const UiRect& r, const Rect& parent) {
    const glm::vec2 origin(parent.x, parent.y), extent(parent.width, parent.height);
    const glm::vec2 lo = origin + r.anchorMin * extent, hi = origin + r.anchorMax * extent;
    // The size is added to the span between the anchors. In a parent 400 wide, anchors 0 and 1
    // with size -40, pivot 0.5 and position 0 give a width of 360 starting at 20.
    const glm::vec2 size = hi - lo + r.size;
    const glm::vec2 pivotAt = glm::mix(lo, hi, r.pivot) + r.position;
    const glm::vec2 corner = pivotAt - r.pivot * size;
    return {corner.x, corner.y, size.x, size.y};
}

std::vector<UiRect*> UiLayout::topsInOrder(World& world, const std::vector<UiRect*>& enabled) const {
    std::vector<UiRect*> tops;
    for (UiRect* r : enabled) {
        bool nested = false;
        for (const Transform* t = r->transform().parent(); t && !nested; t = t->parent())
            nested = t->gameObject().getComponent<UiRect>() != nullptr;
        if (!nested) tops.push_back(r);
    }
    // The sorting order, then hierarchy order: the root's place among the scene's roots, then
    // sibling places downwards.
    // Only as many roots are scanned as it takes to find those of the tops.
    std::unordered_map<const Transform*, int> rootIndex;
    for (UiRect* r : tops) {
        const Transform* t = &r->transform();
        while (t->parent()) t = t->parent();
        // Tops under the same root share one entry, so the scan below can stop once it has found
        // as many roots as there are entries.
        rootIndex.emplace(t, -1);
    }
    size_t found = 0;
    const auto& roots = world.roots();
    for (size_t i = 0; i < roots.size() && found < rootIndex.size(); ++i) {
        auto it = rootIndex.find(&roots[i]->transform());
        if (it != rootIndex.end()) {
            it->second = static_cast<int>(i);
            ++found;
        }
    }
    // Built from the top upwards and then reversed, so the sorting order is compared first. A key
    // of 1, 3, 2 is sorting order 1, root 3, sibling 2, and draws after 0, 5, 4.
    auto key = [&](const UiRect* r) {
        std::vector<int> path;
        const Transform* t = &r->transform();
        for (; t->parent(); t = t->parent()) path.push_back(t->siblingIndex());
        path.push_back(rootIndex[t]);
        path.push_back(r->sortingOrder);
        std::reverse(path.begin(), path.end());
        return path;
    };
    std::vector<std::pair<std::vector<int>, UiRect*>> keyed;
    for (UiRect* r : tops) keyed.emplace_back(key(r), r);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    tops.clear();
    for (auto& [k, r] : keyed) tops.push_back(r);
    return tops;
}

// The screen in reference units: 1000 pixels at a scale of 2 are 500.
Rect UiLayout::canvas() const {
    return {0.0f, 0.0f, static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_};
}

void UiLayout::build(World& world, const std::vector<UiRect*>& enabled, int width, int height) {
    nodes_.clear();
    world_ = &world;
    structure_ = world.structureVersion();
    width_ = width;
    height_ = height;
    scale_ = scaleFactor(width, height);
    for (UiRect* top : topsInOrder(world, enabled)) {
        // A top's parent rectangle is the screen whatever objects lie above it.
        visit(top->transform(), -1);
    }
    modal_ = findModal(width, height);
}

bool UiLayout::update(const World& world, int width, int height) {
    // Both tests that return false come before anything is changed. A new sorting order needs a
    // build because it may reorder the nodes.
    if (world_ != &world || structure_ != world.structureVersion() || width_ != width || height_ != height)
        return false;
    for (const Node& n : nodes_)
        if (n.rect->sortingOrder != n.inputs.sortingOrder) return false;
    bool any = false;
    for (Node& n : nodes_) {
        const Node* parent = n.parent >= 0 ? &nodes_[static_cast<size_t>(n.parent)] : nullptr;
        // The fitted height has to be set before the comparison, since the size is among the
        // inputs. The parent stands earlier in the list, so its moved flag is already this
        // frame's.
        fit(n);
        n.moved = (parent && parent->moved) || !(inputsOf(*n.rect, n.image) == n.inputs);
        if (n.moved) placeNode(n, parent);
        any = any || n.moved;
    }
    // Whether an image catches pointers is among the inputs too, so switching that also brings the
    // search for the modal up to date.
    if (any) modal_ = findModal(width, height);
    return true;
}

void UiLayout::fit(const Node& n) {
    if (n.fit && n.fit->isActiveAndEnabled()) n.rect->size.y = n.fit->fitted(*n.rect);
}

void UiLayout::placeNode(Node& n, const Node* parent) const {
    UiRect& ui = *n.rect;
    const Rect parentRect = parent ? parent->placed : canvas();
    const Affine parentAffine = parent ? parent->affine : Affine{};
    const Rect rect = place(ui, parentRect);
    // Scaling about the pivot keeps that point in place: with the pivot at 100 and a scale of 0.5
    // the offset is 50, so 100 stays at 100 and 200 goes to 150.
    const glm::vec2 pivot = glm::vec2(rect.x, rect.y) + ui.pivot * glm::vec2(rect.width, rect.height);
    const glm::vec2 local(ui.transform().localScale());
    // Scale about the pivot, then apply what the ancestors do.
    n.affine.offset = parentAffine.apply(pivot - pivot * local);
    n.affine.scale = parentAffine.scale * local;
    const glm::vec2 a = n.affine.apply({rect.x, rect.y}) * scale_;
    const glm::vec2 b = n.affine.apply({rect.x + rect.width, rect.y + rect.height}) * scale_;
    ui.layout_ = {rect.x * scale_, rect.y * scale_, rect.width * scale_, rect.height * scale_};
    // A negative scale swaps the corners; taking the smaller one and the absolute size keeps the
    // rectangle the right way round.
    ui.drawn_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    // Kept without the scale: children are laid out in the unscaled rectangle and get the scale
    // through the affine.
    n.placed = rect;
    n.scale = n.affine.scale;
    n.inputs = inputsOf(ui, n.image);
}

UiLayout::Inputs UiLayout::inputsOf(const UiRect& r, const UiImage* image) {
    return {r.anchorMin,    r.anchorMax,
            r.pivot,        r.position,
            r.size,         glm::vec2(r.transform().localScale()),
            r.sortingOrder, image && image->raycastTarget};
}

// The topmost node that catches pointers and covers the whole screen, or -1.
int UiLayout::findModal(int width, int height) const {
    // Half a pixel of slack: a panel stretched over the screen lands on its edges give or take rounding.
    constexpr float kSlack = 0.5f;
    for (size_t i = nodes_.size(); i-- > 0;) {
        const Rect& r = nodes_[i].rect->screenRect();
        if (catches(nodes_[i]) && r.x <= kSlack && r.y <= kSlack &&
            r.x + r.width >= static_cast<float>(width) - kSlack &&
            r.y + r.height >= static_cast<float>(height) - kSlack)
            return static_cast<int>(i);
    }
    return -1;
}

bool UiLayout::inScope(size_t node) const {
    if (modal_ < 0) return true;
    const auto m = static_cast<size_t>(modal_);
    // A modal at node 4 whose subtree ends at 9 leaves nodes 4 to 8 in scope; what is drawn after
    // it is out as well.
    return node >= m && node < nodes_[m].subtreeEnd;
}

bool UiLayout::visible(size_t node) const {
    const Rect& r = nodes_[node].rect->screenRect();
    return r.width > 0.0f && r.height > 0.0f;
}

// An enabled button catches pointers even while it is not usable, so a press on it does not fall
// through to what lies behind.
bool UiLayout::catches(const Node& n) {
    return (n.image && n.image->isActiveAndEnabled() && n.image->raycastTarget) ||
           (n.button && n.button->isActiveAndEnabled());
}

void UiLayout::visit(Transform& t, int parent) {
    GameObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    // An object without an enabled UiRect adds no node and hands its parent's index on, so its
    // children are placed in the nearest node above.
    int self = parent;
    UiRect* ui = o.getComponent<UiRect>();
    if (ui && ui->isActiveAndEnabled()) {
        Node n;
        n.rect = ui;
        n.parent = parent;
        n.button = o.getComponent<Button>();
        n.image = o.getComponent<UiImage>();
        n.text = o.getComponent<UiText>();
        n.fit = o.getComponent<UiFitHeight>();
        // Must come before placeNode, which reads the height this sets.
        fit(n);
        // The node above is laid out already; a top's parent rectangle is the screen.
        placeNode(n, parent >= 0 ? &nodes_[static_cast<size_t>(parent)] : nullptr);
        // The node is added only after it is placed, because growing nodes_ may move the parent
        // that placeNode points to. For the same reason the recursion passes indices.
        self = static_cast<int>(nodes_.size());
        nodes_.push_back(n);
    }
    for (Transform* c : t.children()) visit(*c, self);
    // The children are in the list by now, so its length is one past the last of them.
    if (self != parent) nodes_[static_cast<size_t>(self)].subtreeEnd = nodes_.size();
}

int UiLayout::hit(glm::vec2 point) const {
    for (size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (catches(n) && n.rect->screenRect().contains(point)) return static_cast<int>(i);
    }
    return -1;
}

Button* UiLayout::buttonOf(int node) const {
    // A hit on a label or picture inside a button counts for that button. The nearest button
    // decides: if it is not usable the result is null, and none further up is tried.
    for (int i = node; i >= 0; i = nodes_[static_cast<size_t>(i)].parent)
        if (Button* b = nodes_[static_cast<size_t>(i)].button) return b->usable() ? b : nullptr;
    return nullptr;
}

}  // namespace furrow
