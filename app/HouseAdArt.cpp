/*
 * Builds the house ads' pictures out of UiBuilder's panels, texts and buttons, with no image files
 * named here. buildFullScreen makes the whole ad once, leaves most of its texts empty and returns
 * pointers to the parts that change; HouseAdScreen fills them from a pitch for each ad.
 * buildBanner makes a banner with fixed texts, and placeBanner then sets its rectangle, as often
 * as needed. Both roots start inactive, so the caller decides when they show. Boxes list minimum
 * anchor, maximum anchor, pivot, position and size, with y growing downwards.
 */
#include "app/HouseAdArt.h"

#include <array>
#include <initializer_list>

#include "app/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace furrow {

namespace {

using Box = UiBuilder::Box;

constexpr Color rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

const Color kInk = rgb(0x1d2733), kCream = rgb(0xfff8e6), kGold = rgb(0xf2c12e), kWhite = rgb(0xffffff);

// A rectangle centred on (x, y) of its parent's top left, in reference units.
Box centredAt(float x, float y, float width, float height) {
    // Both anchors sit on the parent's top left and the pivot is the middle, so the position is
    // where the centre goes. A 112 wide wheel at x 70 spans 14 to 126.
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// A side view made of rounded panels, each centred on (x, y) of the box's top left.
struct Part {
    const char* name;
    float x, y, w, h;
    Color color;
    // Half the side of a square part makes it a circle, as with the 112 wide rear wheel and its
    // radius of 56.
    float radius;
};

// Hangs the parts under one rectangle, so moving, scaling or hiding it does the same to the whole
// machine. The list runs from back to front: a hub has to follow its wheel, and a window its cab.
GameObject& drawing(UiBuilder& ui, GameObject& parent, const char* name, const Box& box,
                    std::initializer_list<Part> parts) {
    GameObject& d = ui.rect(&parent, name, box);
    for (const Part& p : parts) ui.panel(&d, p.name, centredAt(p.x, p.y, p.w, p.h), p.color, p.radius);
    return d;
}

const Color kTyre = rgb(0x1e1e22), kSteel = rgb(0x3a3a3a), kGlass = rgb(0xa8d8f0), kRoof = rgb(0xf4f1ea),
            kBeacon = rgb(0xff9a2e);

// The red tractor of the showroom, from the side, facing right, in a 240 x 170 box.
GameObject& tractor(UiBuilder& ui, GameObject& parent, const Box& box) {
    const Color red = rgb(0xc8372d), darkRed = rgb(0x8e2620);
    // Both wheels end on the box's bottom edge, 114 + 56 = 170 and 138 + 32 = 170. A wheel of
    // another size needs a new centre height too, or the tractor no longer stands level.
    return drawing(ui, parent, "Tractor", box,
                   {
                       {"Exhaust", 204, 58, 8, 44, kSteel, 3},
                       {"Cab", 71, 56, 82, 92, red, 6},
                       {"Window", 74, 42, 58, 40, kGlass, 4},
                       {"Roof", 71, 8, 96, 12, kRoof, 4},
                       {"Beacon", 104, -5, 12, 12, kBeacon, 6},
                       {"Chassis", 130, 118, 140, 16, darkRed, 4},
                       {"Bonnet", 163, 100, 126, 44, red, 6},
                       {"Grille", 224, 100, 8, 32, kSteel, 2},
                       {"Rear Wheel", 70, 114, 112, 112, kTyre, 56},
                       {"Rear Hub", 70, 114, 54, 54, kGold, 27},
                       {"Rear Axle", 70, 114, 16, 16, kSteel, 8},
                       {"Front Wheel", 192, 138, 64, 64, kTyre, 32},
                       {"Front Hub", 192, 138, 30, 30, kGold, 15},
                       {"Front Axle", 192, 138, 10, 10, kSteel, 5},
                   });
}

// The yellow combine harvester of the harvest levels, from the side, its header and reel to the
// right, in a 300 x 170 box.
GameObject& combine(UiBuilder& ui, GameObject& parent, const Box& box) {
    const Color yellow = rgb(0xe0b020), deepYellow = rgb(0xc9a21a), dark = rgb(0x30343a), reel = rgb(0xb23a2a);
    // The hull follows the tank and the cab to hide their lower edges: its top is at 78, while
    // they reach down to 81 and 91.
    return drawing(ui, parent, "Combine", box,
                   {
                       {"Auger", 52, 40, 104, 10, rgb(0x8c8c8c), 5},
                       {"Exhaust", 126, 30, 8, 40, kSteel, 3},
                       {"Grain Tank", 112, 58, 112, 46, deepYellow, 8},
                       {"Cab", 206, 58, 64, 66, yellow, 6},
                       {"Window", 212, 52, 46, 40, kGlass, 4},
                       {"Roof", 206, 22, 74, 10, kRoof, 4},
                       {"Beacon", 206, 10, 12, 12, kBeacon, 6},
                       {"Hull", 142, 110, 204, 64, yellow, 8},
                       {"Stripe", 142, 96, 204, 6, dark, 2},
                       {"Feeder", 252, 124, 34, 26, dark, 4},
                       {"Header", 274, 146, 48, 26, dark, 5},
                       {"Reel", 282, 116, 44, 44, reel, 22},
                       {"Reel Hub", 282, 116, 12, 12, dark, 6},
                       {"Rear Wheel", 74, 148, 46, 46, kTyre, 23},
                       {"Rear Hub", 74, 148, 20, 20, kGold, 10},
                       {"Front Wheel", 192, 138, 72, 72, kTyre, 36},
                       {"Front Hub", 192, 138, 34, 34, kGold, 17},
                       {"Front Axle", 192, 138, 10, 10, kSteel, 5},
                   });
}

// A morning sky over a wheat field, with the tractor and the combine in it; one of the two shows.
GameObject& landscape(UiBuilder& ui, GameObject& parent, const Box& box, HouseAdArt::FullScreen& art) {
    GameObject& sky = ui.panel(&parent, "Picture", box, rgb(0x8fc3ef), 12);
    ui.panel(&sky, "Sun", centredAt(92, 54, 56, 56), rgb(0xffd66b), 28);
    // Anchored to both bottom corners, a strip's width is what it adds to the parent's: 0 spans
    // the picture, -24 leaves 12 at each side. The hills cover 40 to 74 above the bottom, and the
    // field, 52 high and added later, overlaps their foot.
    ui.panel(&sky, "Hills", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 34}}, rgb(0x9ccf6a), 12);
    ui.panel(&sky, "Field", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 52}}, rgb(0x7fb24a), 12);
    ui.panel(&sky, "Furrows", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-24, 14}}, rgb(0x9b7048), 7);
    // Seven stalks go leftwards from the right edge, 22 apart: the first is centred 40 in, the
    // last 40 + 6 * 22 = 172.
    for (int i = 0; i < 7; ++i)
        ui.panel(&sky, "Wheat", {{1, 1}, {1, 1}, {0.5f, 1}, {-40.0f - 22.0f * static_cast<float>(i), -20}, {10, 26}},
                 rgb(0xe8c547), 5);
    // Both machines stand on the same spot, 14 above the picture's bottom, so showFullScreen has
    // to hide one. Their pivot is the bottom centre, and at 0.8 the tractor's box measures 192 x
    // 136.
    art.tractor = &tractor(ui, sky, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {240, 170}});
    art.combine = &combine(ui, sky, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {300, 170}});
    for (GameObject* machine : {art.tractor, art.combine}) machine->transform().setLocalScale({0.8f, 0.8f, 1.0f});
    return sky;
}

// The text starts empty: the caller sets it right away or keeps the pointer for later.
UiText& label(UiBuilder& ui, GameObject& parent, const char* name, const Box& box, float size, Color color, bool bold,
              TextAlign align = TextAlign::Left) {
    UiText& t = ui.text(parent, name, box, "", size, color, bold);
    t.alignment = align;
    return t;
}

}  // namespace

// Turns wrap round after the sixth pitch, so turn 6 gives the first again. The count should start
// at 0 and rise; a negative turn still lands inside the table, but out of sequence. The reference
// stays valid for the rest of the program.
const HouseAdArt::Pitch& HouseAdArt::pitch(int turn) {
    // The size is written out, so a new pitch needs a new count. With fewer entries than the
    // count, the rest would hold null texts. An entry that names no machine shows the tractor, and
    // the level numbers are plain text that nothing ties to the levels themselves.
    static const std::array<Pitch, 6> pitches{{
        {"Level 1: hitch up and work the field",
         "Back the tractor onto the cultivator, switch the machine on and cover the field."},
        {"Level 5: bring the harvest in",
         "Three levels put you in the combine harvester. Cut the wheat before the fuel runs out!", Machine::Combine},
        {"Level 7: sell at the market", "Drive a full trolley to the market and cash in your crop."},
        {"Level 8: the road bends", "From level 8 the road bends off after the first arch. Follow the orange arrow!"},
        {"Level 10: fill up at the silo", "Hitch the trolley, load it at the silo and beat the clock."},
        {"Level 15: the third arch", "A third arch swings the road back to a farther field. Can you make it in time?"},
    }};
    return pitches[static_cast<size_t>(turn) % pitches.size()];
}

HouseAdArt::FullScreen HouseAdArt::buildFullScreen(UiBuilder& ui) {
    FullScreen art;
    GameObject& root = ui.panel(nullptr, "House Ad", Box::fill(), rgb(0x0e1620, 0.94f));
    root.getComponent<UiRect>()->sortingOrder = kFullScreenOrder;
    root.markPersistent();
    art.root = &root;

    // Down the card's 384 units come the picture (10 to 234), the headline (244 to 284), the line
    // (286 to 332), the source (338 to 358) and the bar (360 to 370). Making one taller means
    // moving those below it.
    GameObject& card = ui.panel(&root, "Card", Box::at({0.5f, 0.5f}, {600, 384}), kCream, 18);
    landscape(ui, card, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 224}}, art);
    // Added after the landscape to lie over it. The width of 56 is provisional: showFullScreen
    // fits it to the mark's text.
    GameObject& pill = ui.panel(&card, "Mark", {{0, 0}, {0, 0}, {0, 0}, {22, 22}, {56, 28}}, kGold, 14);
    art.kind = &label(ui, pill, "Text", Box::fill(), 15, kInk, true, TextAlign::Center);
    // Hangs from the pill's right edge, so it moves along when the pill grows.
    UiText& brand = label(ui, pill, "Brand", {{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {10, 0}, {300, 28}}, 16, kWhite, true);
    brand.text = "Furrow";
    brand.outlineWidth = 2.0f;
    art.headline = &label(ui, card, "Headline", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 244}, {-48, 40}}, 28, kInk, true);
    art.line = &label(ui, card, "Line", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 286}, {-48, 46}}, 17, rgb(0x3b4a5a), false);
    art.source = &label(ui, card, "Source", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -26}, {-48, 20}}, 13, rgb(0x7a8794), false);

    GameObject& bar = ui.panel(&card, "Progress", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-48, 10}}, kInk, 5);
    // Fades the bar's own image only; the fill has its own image and colour.
    bar.getComponent<UiImage>()->color.a = 0.2f;
    art.progress = &bar;
    // The fill spans the whole bar and has its pivot on the left edge, so showVideoTime can grow
    // it rightwards by its x scale alone: 0.4 covers the left 40 percent.
    art.progressFill = &ui.panel(&bar, "Fill", {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, rgb(0x5fd068), 5);
    art.timeLeft = &label(ui, card, "Time Left", {{1, 1}, {1, 1}, {1, 1}, {-24, -26}, {200, 20}}, 13, rgb(0x3b4a5a),
                          true, TextAlign::Right);

    // Either ends the ad from the picture's top right corner.
    art.close = &ui.button(card, "Close", Box::at({1, 0}, {120, 40}, {-22, 22}), "Close", kWhite, kInk, "escape");
    // Shares its corner and the Escape key with the close button, so only one of the two may be
    // active at a time; showFullScreen picks it by the kind of ad.
    art.skip = &ui.button(card, "Skip", Box::at({1, 0}, {150, 40}, {-22, 22}), "", kWhite, kInk, "escape");
    // Relies on the builder making the button's text its first child. The countdown is written
    // through this pointer.
    art.skipLabel = art.skip->gameObject().transform().child(0)->gameObject().getComponent<UiText>();
    root.setActive(false);
    return art;
}

// The children hang from the banner's left edge and middle, so they keep their places whatever
// size placeBanner gives the root. The filling box is only a start, until that call.
GameObject& HouseAdArt::buildBanner(UiBuilder& ui) {
    GameObject& banner = ui.panel(nullptr, "House Banner", Box::fill(), rgb(0x1d2733, 0.97f));
    banner.getComponent<UiRect>()->sortingOrder = kBannerOrder;
    banner.markPersistent();
    GameObject& pill = ui.panel(&banner, "Mark", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {40, 24}}, kGold, 12);
    label(ui, pill, "Text", Box::fill(), 13, kInk, true, TextAlign::Center).text = "AD";
    GameObject& t = tractor(ui, banner, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {58, 2}, {240, 170}});
    // At 0.24 the 240 x 170 box shrinks to about 58 x 41, which fits a 50 high banner and ends
    // near x 116, before the text at 124.
    t.transform().setLocalScale({0.24f, 0.24f, 1.0f});
    // The text starts at 124 and is 134 narrower than the banner, so it stops 10 short of the
    // right edge: a 320 wide banner leaves it 186.
    label(ui, banner, "Text", {{0, 0}, {1, 1}, {0, 0.5f}, {124, 0}, {-134, 0}}, 16, kWhite, true).text =
        "Furrow: 21 levels of farm work. Can you beat the clock?";
    banner.setActive(false);
    return banner;
}

// Sets every field of the rectangle that it depends on, so a later call with another size or
// position leaves nothing of the earlier one.
void HouseAdArt::placeBanner(GameObject& banner, AdSize size, AdPosition position) {
    static constexpr float kHeight = 50.0f;
    // Stands for the smart banner: its width adds to the span between its anchors, so 0 is exactly
    // the screen's width.
    glm::vec2 extent{0.0f, kHeight};
    switch (size) {
        case AdSize::Banner: extent = {320, 50}; break;
        case AdSize::MediumRectangle: extent = {300, 250}; break;
        case AdSize::IABBanner: extent = {468, 60}; break;
        case AdSize::Leaderboard: extent = {728, 90}; break;
        case AdSize::SmartBanner: break;
    }
    glm::vec2 anchor{0.5f, 0.5f};
    switch (position) {
        case AdPosition::Top: anchor = {0.5f, 0}; break;
        case AdPosition::Bottom: anchor = {0.5f, 1}; break;
        case AdPosition::TopLeft: anchor = {0, 0}; break;
        case AdPosition::TopRight: anchor = {1, 0}; break;
        case AdPosition::BottomLeft: anchor = {0, 1}; break;
        case AdPosition::BottomRight: anchor = {1, 1}; break;
        case AdPosition::Center: break;
    }
    UiRect& r = *banner.getComponent<UiRect>();
    // The smart banner spans the screen's width.
    const bool smart = size == AdSize::SmartBanner;
    r.anchorMin = {smart ? 0.0f : anchor.x, anchor.y};
    r.anchorMax = {smart ? 1.0f : anchor.x, anchor.y};
    // With the pivot equal to the anchor, the banner lies flush inside the screen at position 0:
    // for BottomRight, its own bottom right corner meets the screen's.
    r.pivot = anchor;
    r.position = {0, 0};
    r.size = extent;
}

}  // namespace furrow
