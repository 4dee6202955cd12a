#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace furrow {

class Button;
class Transform;
class UiImage;
class UiRect;
class UiFitHeight;
class UiText;
class World;

// Lays the active UiRects out for one frame, in hierarchy order (the order they are drawn in),
// and answers which of them a pointer hits. The 800 x 480 reference screen is scaled evenly by
// the geometric mean of the width and height ratios, so text and round shapes keep their form
// while the reference canvas widens or narrows to the window's aspect ratio.
//
// A dialog or panel that covers the whole screen and takes pointers is modal: while one is laid
// out, only what lies in the topmost of them takes input (pointers, shortcuts, Escape).
class UiLayout {
    struct Affine {
        glm::vec2 scale{1.0f};
        glm::vec2 offset{0.0f};
        glm::vec2 apply(glm::vec2 p) const { return p * scale + offset; }
    };

public:
    static constexpr float kReferenceWidth = 800.0f;
    static constexpr float kReferenceHeight = 480.0f;

    // What a node was laid out from besides the hierarchy: its rectangle's fields, its local
    // scale, and whether its image takes pointers.
    struct Inputs {
        glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, position{0.0f}, size{0.0f}, scale{1.0f};
        int sortingOrder = 0;
        bool raycastTarget = false;
        bool operator==(const Inputs&) const = default;
    };

    struct Node {
        UiRect* rect = nullptr;
        int parent = -1;  // index of the nearest laid-out ancestor
        Button* button = nullptr;
        UiImage* image = nullptr;
        UiText* text = nullptr;
        UiFitHeight* fit = nullptr;
        size_t subtreeEnd = 0;  // one past the last node below this one
        glm::vec2 scale{1.0f};  // the product of the local scales down to here
        Inputs inputs;
        Rect placed;         // in reference units, before local scales
        Affine affine;       // what the local scales down to here do
        bool moved = false;  // placed again by the latest update
    };

    // Screen pixels per reference unit.
    static float scaleFactor(int width, int height);
    // The rectangle of `rect` inside `parent`, both in reference units.
    static Rect place(const UiRect& rect, const Rect& parent);

    void build(World& world, const std::vector<UiRect*>& enabled, int width, int height);
    // Brings the layout up to date where the world, its hierarchy (World::structureVersion),
    // the screen and the rectangles' sorting orders are as at the last build (`enabled` is taken
    // to be the same list): the nodes whose inputs changed, and those below them, are placed
    // again. False, changing nothing, when the layout must be built afresh.
    bool update(const World& world, int width, int height);
    const std::vector<Node>& nodes() const { return nodes_; }
    float scale() const { return scale_; }
    // The topmost node under a GUI-space point that catches pointers, or -1.
    int hit(glm::vec2 point) const;
    // The nearest button on the node or above it, when usable; else null.
    Button* buttonOf(int node) const;
    // The topmost node that covers the screen and takes pointers, or -1.
    int modal() const { return modal_; }
    // Whether input may reach the node: it lies in the modal panel, or none is open.
    bool inScope(size_t node) const;
    // Whether the node's drawn rectangle has an area (a panel rolled up to nothing hides its buttons).
    bool visible(size_t node) const;

private:
    // Places the node's rectangle in its parent's (`parent` null for a top: the screen).
    void placeNode(Node& n, const Node* parent) const;
    // Gives a node that fits its children the height they take, before it is placed.
    static void fit(const Node& n);
    Rect canvas() const;
    // Lays out the rectangles at `t` and below; `parent` is the nearest laid-out node above.
    void visit(Transform& t, int parent);
    std::vector<UiRect*> topsInOrder(World& world, const std::vector<UiRect*>& enabled) const;
    static bool catches(const Node& n);
    static Inputs inputsOf(const UiRect& rect, const UiImage* image);
    int findModal(int width, int height) const;

    std::vector<Node> nodes_;
    float scale_ = 1.0f;
    int modal_ = -1;
    const World* world_ = nullptr;
    std::uint64_t structure_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace furrow
