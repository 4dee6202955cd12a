#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace furrow {

class Button;
class GameObject;
class UiText;
class World;

// Builds screen-space UI objects in code, for screens that no scene file carries.
class UiBuilder {
public:
    // Where a rectangle sits in its parent, as UiRect has it.
    struct Box {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
        // Fills the parent, less `inset` on every side.
        static Box fill(float inset = 0.0f) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }
        // Pinned at `anchor` of the parent (and at the same point of itself), moved by `offset`.
        static Box at(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0}) {
            return {anchor, anchor, anchor, offset, size};
        }
    };

    explicit UiBuilder(World& world) : world_(world) {}

    // A rectangle with nothing drawn; a root when `parent` is null.
    GameObject& rect(GameObject* parent, std::string name, const Box& box);
    // A filled rectangle that catches pointers (a circle with a radius of half its size).
    GameObject& panel(GameObject* parent, std::string name, const Box& box, Color color, float radius = 0.0f);
    UiText& text(GameObject& parent, std::string name, const Box& box, std::string text, float size, Color color,
                 bool bold = false);
    // A rounded button with a centred label; `shortcut` is the key that presses it.
    Button& button(GameObject& parent, std::string name, const Box& box, const std::string& label, Color color,
                   Color labelColor, const std::string& shortcut);

private:
    World& world_;
};

}  // namespace furrow
