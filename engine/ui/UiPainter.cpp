/*
 * Builds the 2D draw list back to front: a quad pushed later covers those pushed before it. build
 * walks the layout's nodes in order, giving each its image and then its text, and holds a button's
 * badge back until the button's whole subtree is drawn; the Gui's commands follow on top. Layout
 * rectangles are already in screen pixels, so only sizes given in reference units (radii, ring,
 * font and outline widths) are multiplied by the layout's scale. notices appends to a list its
 * caller passes in, so it belongs after build.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/core/Notices.h"
#include "engine/render/Fonts.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonInput.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace furrow {

namespace {

glm::vec4 asVec(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Multiplies the colour channels by `light` and caps each at 1, leaving alpha alone: 0.95 lit by
// 1.12 would be 1.064 and becomes 1.
Color tinted(Color c, float light) {
    c.r = std::min(1.0f, c.r * light);
    c.g = std::min(1.0f, c.g * light);
    c.b = std::min(1.0f, c.b * light);
    return c;
}

// How a key name shows on a key cap.
std::string capLabel(const std::string& key) {
    if (key == "escape") return "Esc";
    if (key == "space") return "Space";
    if (key == "return") return "Enter";
    if (key == "minus") return "\u2212";
    if (key == "equals") return "+";
    if (key == "up") return "\u2191";
    if (key == "down") return "\u2193";
    if (key == "left") return "\u2190";
    if (key == "right") return "\u2192";
    if (key.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
    // Up to three letters read as an abbreviation, all in capitals ("tab" gives "TAB"); an empty
    // key also comes here and gives an empty label.
    if (key.size() <= 3) {
        std::string s = key;
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))) + key.substr(1);
}

// How a controller button shows on a badge.
std::string padLabel(const std::string& pad) {
    if (pad == "up") return "\u2191";
    if (pad == "down") return "\u2193";
    if (pad == "left") return "\u2190";
    if (pad == "right") return "\u2192";
    if (pad == "lb" || pad == "rb" || pad == "ls" || pad == "rs") return capLabel(pad);
    // Longer names get their capital before capLabel sees them, so a button called "minus" does
    // not match the key names there: it stays the word "Minus" and does not turn into the sign.
    return capLabel(pad.size() == 1
                        ? pad
                        : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(pad[0])))) +
                              pad.substr(1));
}

// The face buttons wear their usual colours: A green, B red, X blue, Y yellow.
Color padFace(const std::string& label) {
    if (label == "A") return {0.25f, 0.66f, 0.29f, 1.0f};
    if (label == "B") return {0.85f, 0.27f, 0.24f, 1.0f};
    if (label == "X") return {0.23f, 0.49f, 0.85f, 1.0f};
    if (label == "Y") return {0.91f, 0.73f, 0.19f, 1.0f};
    return {0.17f, 0.19f, 0.23f, 0.95f};
}

constexpr Color kFocusRing{1.0f, 0.82f, 0.25f, 1.0f};
constexpr float kFocusRingWidth = 4.0f;  // reference units

}  // namespace

std::string UiPainter::padOf(const Button& b, const Button* focused) {
    // The focus wins over the button's own binding: a focused button with pad "x" shows the
    // confirm button and not X.
    if (&b == focused)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(Button::kPadConfirm[0]))));
    if (!b.pad.empty()) return padLabel(b.pad);
    if (b.answers(Button::kBackKey)) return padLabel(std::string(Button::kPadBack));
    return {};
}

std::string UiPainter::badgeOf(const Button& b, const ButtonInput& buttons, Hints hints) const {
    if (!b.isActiveAndEnabled() || hints == Hints::None) return {};
    // Pad hints mark the focused button whether or not the focus is in view; key hints pass it on
    // only while it is visible.
    if (hints == Hints::Pad) return padOf(b, buttons.focus().focused());
    return keysOf(b, buttons.focus().visible() ? buttons.focus().focused() : nullptr);
}

std::string UiPainter::keysOf(const Button& b, const Button* focused) {
    std::vector<std::string> keys;
    // Return presses the focus in view, and no other button then.
    if (&b == focused) keys.emplace_back(Button::kConfirmKey);
    // With a focus in view, Return is left out as a shortcut everywhere: on the focused button it
    // is listed already, and others do not get it.
    if (!b.shortcut.empty() && !(focused && b.shortcut == Button::kConfirmKey)) keys.push_back(b.shortcut);
    if (b.cancel && b.shortcut != Button::kBackKey) keys.emplace_back(Button::kBackKey);
    std::string label;
    for (const std::string& key : keys) label += (label.empty() ? "" : " \u00b7 ") + capLabel(key);
    return label;
}

Rect UiPainter::keyCapRect(Fonts& fonts, const Rect& button, const std::string& label, float scale) {
    const float height = std::min(18.0f * scale, 0.4f * button.height);
    // The label is measured at the same 0.7 of the height that keyCap draws it at, so the two
    // factors must change together. Taking at least the height keeps a short label from making the
    // cap narrower than it is high.
    const float width = std::max(height, TextLayout::measure(fonts.bold(), label, 0.7f * height) + 0.5f * height);
    // A badge on the top right corner, half outside, so that it hides little of the button.
    return {button.x + button.width - 0.7f * width, button.y - 0.3f * height, width, height};
}

DrawList2D UiPainter::build(const UiLayout& layout, const Gui& gui, const ButtonInput& buttons, Hints hints) {
    DrawList2D out;
    const auto& nodes = layout.nodes();
    // The focus by its button: the frame may have laid the screen out anew since it moved.
    const Button* focused = buttons.focus().visible() ? buttons.focus().focused() : nullptr;
    // Badges wait until the button's children (its label) are drawn.
    std::vector<std::pair<size_t, size_t>> pendingCaps;
    auto badge = [&](size_t node) {
        const UiLayout::Node& b = nodes[node];
        keyCap(out, b.rect->screenRect(), badgeOf(*b.button, buttons, hints), layout.scale(), hints);
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        // pendingCaps works as a stack: a nested button ends no later than the one round it, so
        // the back is the next due. A button at node 3 with subtreeEnd 6 gets its badge just
        // before node 6 is drawn.
        while (!pendingCaps.empty() && pendingCaps.back().first <= i) {
            badge(pendingCaps.back().second);
            pendingCaps.pop_back();
        }
        const UiLayout::Node& n = nodes[i];
        // The test of `focused` itself matters: without a focus it is null, and so is the button
        // of a plain node, which would then get a ring.
        image(out, layout, i, buttons, focused && n.button == focused);
        if (n.text && n.text->isActiveAndEnabled() && !n.text->text.empty())
            text(out, *n.text, n.rect->screenRect(), layout.scale() * n.scale.y, glm::mat3(1.0f));
        if (n.button && !badgeOf(*n.button, buttons, hints).empty()) pendingCaps.emplace_back(n.subtreeEnd, i);
    }
    // Buttons whose subtree runs to the end of the list are not reached by the loop above, so
    // their badges come out here, innermost first.
    while (!pendingCaps.empty()) {
        badge(pendingCaps.back().second);
        pendingCaps.pop_back();
    }
    immediate(out, gui);
    return out;
}

void UiPainter::image(DrawList2D& out, const UiLayout& layout, size_t node, const ButtonInput& buttons,
                      bool focusRing) const {
    const UiLayout::Node& n = layout.nodes()[node];
    if (!n.image || !n.image->isActiveAndEnabled()) return;
    const UiImage& img = *n.image;
    Quad2D q;
    q.kind = img.texture.empty() ? Quad2D::Kind::Plain : Quad2D::Kind::Picture;
    q.texture = img.texture.empty() ? -1 : TextureLibrary::indexOf(img.texture.name);
    q.rect = asVec(n.rect->screenRect());
    // The smaller of the two local scales rules the corner, by size and not sign: radius 10 at
    // layout scale 1.5 on a bar scaled (1, 0.2) gives 3 pixels.
    q.radius = img.cornerRadius * layout.scale() * std::min(std::fabs(n.scale.x), std::fabs(n.scale.y));
    q.color = img.color;
    if (focusRing) {
        // A bright ring behind the focused button, so that it shows on any colour.
        const float w = kFocusRingWidth * layout.scale();
        Quad2D ring;
        // Moved out by w on each side, so the size grows by twice that, and the radius by w to
        // keep an even band round the corners.
        ring.rect = q.rect + glm::vec4(-w, -w, 2.0f * w, 2.0f * w);
        ring.radius = q.radius + w;
        ring.color = kFocusRing;
        out.push_back(ring);
    }
    // buttonOf may answer with a button further up, so the comparison limits the tint to the
    // button's own image and leaves its children's images as they are.
    if (const Button* b = layout.buttonOf(static_cast<int>(node)); b && n.button == b) {
        if (buttons.held(b)) {
            q.color = tinted(q.color, 0.78f);
        } else if (buttons.hovered() == b || focusRing) {
            q.color = tinted(q.color, 1.12f);
        }
    } else if (n.button && !n.button->interactable) {
        q.color.a *= 0.5f;
    }
    out.push_back(q);
}

// Lays the text out in `box`, in pixels, and emits one quad a glyph. `matrix` goes along unapplied
// in each quad, since wrapping and alignment are worked out in the box before any transform.
void UiPainter::text(DrawList2D& out, const UiText& t, const Rect& box, float scale, const glm::mat3& matrix) const {
    Font& font = t.bold ? fonts_.bold() : fonts_.regular();
    TextLayout::Style style;
    style.size = t.fontSize * scale;
    style.align = t.alignment;
    style.verticalAlign = t.verticalAlignment;
    style.wrap = t.wrap;
    const TextLayout::Block block = TextLayout::layout(font, t.text, style, asVec(box));
    // The outline is given in reference units; the distance field counts base-size pixels.
    const float outline = std::min(0.45f, t.outlineWidth * scale * Font::kBaseSize / std::max(style.size, 1.0f) *
                                              Font::kDistancePerPixel);
    for (const TextLayout::Placed& g : block.glyphs) {
        Quad2D q;
        q.kind = Quad2D::Kind::Glyph;
        q.texture = Quad2D::kGlyphAtlas;
        q.rect = g.rect;
        q.uv = g.uv;
        q.matrix = matrix;
        q.color = t.color;
        // The scale cancels out of `outline` (it is in the width and in the font size alike), so
        // an outline keeps its share of the letter on any screen; the lower limit of 1 on the size
        // avoids dividing by zero.
        if (t.outlineWidth > 0.0f) {
            q.outline = t.outlineColor;
            q.outlineWidth = outline;
        }
        out.push_back(q);
    }
}

void UiPainter::keyCap(DrawList2D& out, const Rect& button, const std::string& label, float scale, Hints hints) const {
    const Rect cap = keyCapRect(fonts_, button, label, scale);
    const float height = cap.height;
    const bool pad = hints == Hints::Pad;
    Quad2D shadow;
    shadow.rect = {cap.x, cap.y + 0.1f * height, cap.width, cap.height};
    // Keys are square-cornered caps; controller buttons are round.
    shadow.radius = (pad ? 0.5f : 0.25f) * height;
    shadow.color = {0.0f, 0.0f, 0.0f, 0.35f};
    out.push_back(shadow);
    Quad2D face = shadow;
    face.rect = asVec(cap);
    face.color = pad ? padFace(label) : Color{0.97f, 0.97f, 0.95f, 0.95f};
    out.push_back(face);
    UiText t;
    t.text = label;
    t.fontSize = 0.7f * height;
    t.color = pad && label != "Y" ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.15f, 0.16f, 0.2f, 1.0f};
    t.alignment = TextAlign::Center;
    t.verticalAlignment = VerticalAlign::Middle;
    t.bold = true;
    t.wrap = false;
    text(out, t, cap, 1.0f, glm::mat3(1.0f));
}

void UiPainter::immediate(DrawList2D& out, const Gui& gui) const {
    const auto& commands = gui.commands();
    std::vector<size_t> order(commands.size());
    std::iota(order.begin(), order.end(), 0);
    // Lower depth draws on top, so the deepest goes first; equal depths keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return commands[a].depth > commands[b].depth; });
    for (size_t i : order) {
        const Gui::Command& c = commands[i];
        // A command with text is drawn as text alone; only one without becomes a plain or textured
        // quad.
        if (c.text.empty()) {
            Quad2D q;
            q.kind = c.texture.empty() ? Quad2D::Kind::Plain : Quad2D::Kind::Picture;
            q.texture = c.texture.empty() ? -1 : TextureLibrary::indexOf(c.texture.name);
            q.rect = asVec(c.rect);
            q.matrix = c.matrix;
            q.color = c.color;
            out.push_back(q);
            continue;
        }
        UiText t;
        t.text = c.text;
        t.fontSize = c.fontSize;
        t.color = c.color;
        t.verticalAlignment = VerticalAlign::Top;
        text(out, t, c.rect, 1.0f, c.matrix);
    }
}

void UiPainter::notices(DrawList2D& out, const Notices& shown, float screenWidth, float scale) const {
    const float size = 17.0f * scale;
    const float pad = 0.6f * size;
    float y = 12.0f * scale;
    for (const Notices::Notice& n : shown.shown()) {
        const float width = std::min(TextLayout::measure(fonts_.bold(), n.text, size) + 2.0f * pad,
                                     screenWidth - 2.0f * pad);
        // The last second fades it out. A long notice (one naming a file) wraps.
        const float fade = std::clamp(n.secondsLeft, 0.0f, 1.0f);
        TextLayout::Style style;
        style.size = size;
        const float height =
            TextLayout::layout(fonts_.bold(), n.text, style, {0.0f, 0.0f, width - 2.0f * pad, 0.0f}).size.y;
        // At scale 1 a one-line notice is at least 17 + 2 x 10.2 = 37.4 high, so the second starts
        // at 12 + 37.4 + 5.1 = 54.5 or lower.
        const Rect box{0.5f * (screenWidth - width), y, width, std::max(size, height) + 2.0f * pad};
        Quad2D back;
        back.rect = asVec(box);
        back.radius = 0.5f * size;
        back.color = {0.12f, 0.13f, 0.16f, 0.88f * fade};
        out.push_back(back);
        UiText t;
        t.text = n.text;
        t.fontSize = size;
        t.color = {1.0f, 0.96f, 0.86f, fade};
        t.alignment = TextAlign::Center;
        t.verticalAlignment = VerticalAlign::Middle;
        t.bold = true;
        text(out, t, {box.x + pad, box.y, box.width - 2.0f * pad, box.height}, 1.0f, glm::mat3(1.0f));
        y += box.height + 0.5f * pad;
    }
}

}  // namespace furrow
