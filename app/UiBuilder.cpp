/*
 * Builds interface objects in layers: a bare rectangle comes first, a panel adds an image to it,
 * and a button puts a text label inside a panel. Each piece goes into the world the builder was
 * given, so callers get references and own nothing.
 */
#include "app/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace furrow {

GameObject& UiBuilder::rect(GameObject* parent, std::string name, const Box& box) {
    GameObject& o = world_.createObject(std::move(name), parent ? &parent->transform() : nullptr);
    UiRect& r = o.addComponent<UiRect>();
    r.anchorMin = box.anchorMin;
    r.anchorMax = box.anchorMax;
    r.pivot = box.pivot;
    r.position = box.position;
    r.size = box.size;
    return o;
}

GameObject& UiBuilder::panel(GameObject* parent, std::string name, const Box& box, Color color, float radius) {
    GameObject& o = rect(parent, std::move(name), box);
    UiImage& image = o.addComponent<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    return o;
}

UiText& UiBuilder::text(GameObject& parent, std::string name, const Box& box, std::string text, float size, Color color,
                        bool bold) {
    UiText& t = rect(&parent, std::move(name), box).addComponent<UiText>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.bold = bold;
    return t;
}

Button& UiBuilder::button(GameObject& parent, std::string name, const Box& box, const std::string& label, Color color,
                          Color labelColor, const std::string& shortcut) {
    // The corner radius and the label's font size come from `box.size.y`, so the box needs a real
    // height there. A height of 60 gives radius 30, which rounds the ends fully, and font size 27;
    // a stretched box such as `Box::fill()` has 0.
    GameObject& o = panel(&parent, std::move(name), box, color, box.size.y / 2);
    UiText& t = text(o, "Label", Box::fill(), label, box.size.y * 0.45f, labelColor, true);
    t.alignment = TextAlign::Center;
    Button& b = o.addComponent<Button>();
    b.shortcut = shortcut;
    return b;
}

}  // namespace furrow
