/*
 * Builds the game's simple models from code and puts them in the mesh library under the names that
 * callers ask for. registerGameModels hands each shape function to the library, and the function
 * adds its quads and triangles to the builder it is given. The tint is state held by that builder:
 * it applies to the faces that follow until it is set again, so the order of tint calls and faces
 * matters, and several shapes end by going back to white. Plants with many triangles also get a
 * coarser twin, which the library draws in their place at a distance.
 */
#include "game/content/GameModels.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshShapes.h"

namespace furrow::models {

using shapes::box;
using shapes::lumpy;
using shapes::noise;
using shapes::onDisc;
using shapes::place;
using shapes::prism;
using shapes::with;

namespace {

constexpr float kPi = 3.14159265358979f;

// Must stay even. The last block steps to treadRadius(18), which has to equal block 0's 0.5; with
// an odd count it would give 0.465 and the tread would not close.
constexpr int kTreadBlocks = 18;
// The wheel's axle is the x axis and its width runs from -0.5 to 0.5. The rim face at 0.42 sits
// 0.08 inside the tyre's side, and kRim is the radius at which tyre and hub meet.
constexpr float kWheelHalf = 0.5f, kRimFace = 0.42f, kRim = 0.33f, kHubBoss = 0.11f;

float treadAngle(int i) { return 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kTreadBlocks); }
// Alternate deep and shallow blocks so the flat-shaded tread reads as lugs.
float treadRadius(int i) { return i % 2 == 0 ? 0.5f : 0.465f; }

}  // namespace

// Each of the 18 blocks covers 20 degrees and adds its running surface, a side wall down to the
// rim on both sides, and the step to its neighbour. The middle stays open for the hub.
void tyre(MeshBuilder& b) {
    for (int i = 0; i < kTreadBlocks; ++i) {
        const float a0 = treadAngle(i), a1 = treadAngle(i + 1), r = treadRadius(i), next = treadRadius(i + 1);
        b.quad(onDisc(-kWheelHalf, r, a0), onDisc(-kWheelHalf, r, a1), onDisc(kWheelHalf, r, a1),
               onDisc(kWheelHalf, r, a0));
        const glm::vec3 in0 = onDisc(kWheelHalf, kRim, a0), out0 = onDisc(kWheelHalf, r, a0);
        const glm::vec3 out1 = onDisc(kWheelHalf, r, a1), in1 = onDisc(kWheelHalf, kRim, a1);
        b.quad(in0, out0, out1, in1);
        // Mirroring in x reverses the winding, so the corners are listed backwards to keep the far
        // wall facing outwards.
        const glm::vec3 mirror(-1, 1, 1);
        b.quad(in1 * mirror, out1 * mirror, out0 * mirror, in0 * mirror);
        // The step up or down to the next block faces along the tread.
        const glm::vec3 s0 = onDisc(-kWheelHalf, r, a1), s1 = onDisc(kWheelHalf, r, a1);
        const glm::vec3 s2 = onDisc(kWheelHalf, next, a1), s3 = onDisc(-kWheelHalf, next, a1);
        if (r > next) {
            b.quad(s3, s2, s1, s0);
        } else {
            b.quad(s0, s1, s2, s3);
        }
    }
}

// Closes the tyre's opening on both sides with a disc fan set in from the edge, plus a short ring
// joining the disc to the tyre's side. The discs take whatever tint the caller has set; only the
// boss sets its own.
void hub(MeshBuilder& b) {
    for (int i = 0; i < kTreadBlocks; ++i) {
        const float a0 = treadAngle(i), a1 = treadAngle(i + 1);
        for (float side : {kRimFace, -kRimFace}) {
            const float edge = side > 0 ? kWheelHalf : -kWheelHalf;
            const glm::vec3 c(side, 0, 0);
            const glm::vec3 p0 = onDisc(side, kRim, a0), p1 = onDisc(side, kRim, a1);
            const glm::vec3 e0 = onDisc(edge, kRim, a0), e1 = onDisc(edge, kRim, a1);
            // The two sides face opposite ways along x, so each needs the reverse corner order of
            // the other. The ring's faces look in towards the axle, where the recess is seen from.
            if (side > 0) {
                b.triangle(c, p0, p1);
                b.quad(e1, p1, p0, e0);
            } else {
                b.triangle(c, p1, p0);
                b.quad(e0, p0, p1, e1);
            }
        }
    }
    const glm::vec4 tint = glm::vec4(0.78f, 0.78f, 0.78f, 1.0f);
    b.setTint(tint);
    // The quarter turn about z lays the prism's y axis along the axle. Its radius of 0.5 scaled by
    // 2 * 0.11 gives the boss radius of 0.11.
    with(b,
         glm::scale(glm::rotate(glm::mat4(1.0f), kPi / 2, glm::vec3(0, 0, 1)),
                    glm::vec3(2 * kHubBoss, 0.96f, 2 * kHubBoss)),
         [&] { prism(b, 6, 0.5f, 0.5f); });
    b.setTint(glm::vec3(1.0f));
}

void wheel(MeshBuilder& b) {
    b.setTint(glm::vec3(0.11f, 0.11f, 0.12f));
    tyre(b);
    // The tyre leaves its near-black tint on the builder, and hub would draw its discs with it.
    b.setTint(glm::vec3(1.0f));
    hub(b);
}

// Built as eight wall strips around an octagon, each stacked from the bottom up: body to the belt
// at -0.12, window band to 0.44, then a band that flares by 4% to the roof's edge at 0.5. The roof
// rises to a point at 0.54.
void cab(MeshBuilder& b) {
    constexpr float h = 0.5f, c = 0.14f, kBelt = -0.12f;
    const glm::vec3 glass(0.23f, 0.33f, 0.42f), body(1.0f);
    // The octagonal footprint, going round from the front-right corner.
    const glm::vec2 ring[8] = {{h - c, h},   {h, h - c},   {h, -h + c}, {h - c, -h},
                               {-h + c, -h}, {-h, -h + c}, {-h, h - c}, {-h + c, h}};
    for (int i = 0; i < 8; ++i) {
        const glm::vec2 p = ring[i], q = ring[(i + 1) % 8];
        auto at = [](glm::vec2 v, float y) { return glm::vec3(v.x, y, v.y); };
        // Even edges are the cut corners, such as (0.36, 0.5) to (0.5, 0.36), and become pillars;
        // odd edges are the long straight sides and get glass.
        const bool pillar = i % 2 == 0;
        b.setTint(body);
        b.quad(at(p, -h), at(q, -h), at(q, kBelt), at(p, kBelt));
        b.setTint(pillar ? body : glass);
        b.quad(at(p, kBelt), at(q, kBelt), at(q, h - 0.06f), at(p, h - 0.06f));
        b.setTint(body);
        b.quad(at(p, h - 0.06f), at(q, h - 0.06f), at(q * 1.04f, h), at(p * 1.04f, h));
        b.triangle(glm::vec3(0, h + 0.04f, 0), at(p * 1.04f, h), at(q * 1.04f, h));
        // The floor faces down, so its corners run the other way from the roof's.
        b.triangle(glm::vec3(0, -h, 0), at(q, -h), at(p, -h));
    }
    b.setTint(glm::vec3(1.0f));
}

void wheat(MeshBuilder& b) {
    constexpr int kStalks = 7;
    const glm::vec3 stem(0.62f, 0.62f, 0.3f), leaf(0.55f, 0.6f, 0.28f);
    for (int i = 0; i < kStalks; ++i) {
        // Each stalk draws on seeds s to s + 5, and the stride of 7 keeps those ranges apart:
        // stalk 0 starts at 3, stalk 1 at 10.
        const auto s = static_cast<std::uint32_t>(i * 7 + 3);
        const float around = 2.0f * kPi * (static_cast<float>(i) + 0.5f * noise(s)) / kStalks;
        const float spread = 0.1f + 0.28f * noise(s + 1);
        const float height = 0.62f + 0.2f * noise(s + 2);
        // The foot stands at 35% of the top's distance from the centre, so the stalks lean
        // outwards from a narrow tuft.
        const glm::vec3 base(0.35f * spread * std::sin(around), 0.0f, 0.35f * spread * std::cos(around));
        const glm::vec3 top(spread * std::sin(around), height, spread * std::cos(around));
        // The two sideways vectors below add 0.001 before normalising, because an upright stalk
        // would give a zero cross product, which has no direction.
        const glm::vec3 dir = glm::normalize(top - base);
        // Stalks are flat blades (the mesh is drawn two-sided).
        const glm::vec3 side = 0.014f * glm::normalize(glm::cross(dir, glm::vec3(0, 1, 0)) + glm::vec3(0.001f, 0, 0));
        b.setTint(stem);
        b.quad(base - side, base + side, top + side, top - side);
        // The ear: a flat diamond along the stalk, across the blade (seen from both sides).
        const glm::vec3 across = 0.05f * glm::normalize(glm::cross(dir, side) + glm::vec3(0, 0, 0.001f));
        const glm::vec3 mid = top + 0.1f * dir, tip = top + 0.26f * dir;
        b.setTint(glm::vec3(0.85f + 0.15f * noise(s + 5)));
        b.quad(top, mid + across, tip, mid - across);
    }
    // Two leaves point opposite ways, half a turn apart. `side` is level and at right angles to
    // the leaf's direction, which makes the foot 0.1 wide.
    for (int i = 0; i < 2; ++i) {
        const float a = kPi * static_cast<float>(i) + 0.4f;
        const glm::vec3 out(0.32f * std::sin(a), 0.28f, 0.32f * std::cos(a));
        const glm::vec3 side(0.05f * std::cos(a), 0.0f, -0.05f * std::sin(a));
        b.setTint(leaf);
        b.triangle(side, -side, out);
    }
    b.setTint(glm::vec3(1.0f));
}

void wheatFar(MeshBuilder& b) {
    // Two crossed cards, stem-coloured at the foot and golden at the top, the top edge tilted.
    const glm::vec3 foot(0.6f, 0.6f, 0.3f), ears(0.95f);
    for (int i = 0; i < 2; ++i) {
        // The cards stand at 45 and 135 degrees, so they cross at right angles.
        const float a = kPi * (0.25f + 0.5f * static_cast<float>(i));
        const glm::vec3 half(0.32f * std::cos(a), 0.0f, 0.32f * std::sin(a));
        b.setTint(foot);
        // The two triangles share the diagonal from one foot corner to the opposite top corner.
        // The foot is 30% as wide as the top: 0.096 against 0.32 to each side.
        b.triangle(-0.3f * half, 0.3f * half, half + glm::vec3(0, 0.9f, 0));
        b.setTint(ears);
        b.triangle(half + glm::vec3(0, 0.9f, 0), -half + glm::vec3(0, 1.0f, 0), -0.3f * half);
    }
    b.setTint(glm::vec3(1.0f));
}

void tree(MeshBuilder& b) {
    b.setTint(glm::vec3(0.45f, 0.3f, 0.18f));
    with(b, place({0, 0.24f, 0}, {0.13f, 0.48f, 0.13f}), [&] { prism(b, 6, 0.5f, 0.36f); });
    with(b, place({0, 0.62f, 0}, {0.72f, 0.6f, 0.72f}), [&] {
        lumpy(b, 4, 7, 0.35f, {0.24f, 0.5f, 0.16f}, {0.42f, 0.68f, 0.22f}, 11);
    });
    with(b, place({0.12f, 0.86f, -0.06f}, {0.42f, 0.36f, 0.42f}, 30.0f), [&] {
        lumpy(b, 3, 6, 0.3f, {0.3f, 0.58f, 0.18f}, {0.5f, 0.74f, 0.26f}, 23);
    });
}

// A trunk and three cones, each smaller and turned from the one below; `wider` widens the cones
// so that fewer sides cover what more do.
void tieredPine(MeshBuilder& b, int trunkSides, int coneSides, float wider) {
    b.setTint(glm::vec3(0.42f, 0.28f, 0.17f));
    with(b, place({0, 0.12f, 0}, {0.1f, 0.24f, 0.1f}), [&] { prism(b, trunkSides, 0.5f, 0.4f); });
    const glm::vec3 greens[3] = {{0.15f, 0.4f, 0.22f}, {0.18f, 0.45f, 0.24f}, {0.22f, 0.5f, 0.27f}};
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        // The tiers are 0.62, 0.47 and 0.32 wide before widening; pineFar's factor of 1.07 brings
        // the lowest to about 0.66.
        const float width = (0.62f - 0.15f * f) * wider;
        b.setTint(greens[i]);
        with(b, place({0, 0.36f + 0.21f * f, 0}, glm::vec3(width, 0.4f - 0.04f * f, width), 20.0f * f),
             [&] { prism(b, coneSides, 0.5f, 0.0f); });
    }
    b.setTint(glm::vec3(1.0f));
}

void pine(MeshBuilder& b) { tieredPine(b, 5, 7, 1.0f); }

void crown(MeshBuilder& b) { lumpy(b, 4, 7, 0.35f, {0.26f, 0.52f, 0.17f}, {0.44f, 0.7f, 0.24f}, 5); }

// The near crowns' rings with fewer faces round: the outline keeps its flat top and its width.
void treeFar(MeshBuilder& b) {
    b.setTint(glm::vec3(0.45f, 0.3f, 0.18f));
    with(b, place({0, 0.24f, 0}, {0.13f, 0.48f, 0.13f}), [&] { prism(b, 4, 0.5f, 0.36f); });
    with(b, place({0, 0.62f, 0}, {0.72f, 0.6f, 0.72f}), [&] {
        lumpy(b, 4, 5, 0.35f, {0.24f, 0.5f, 0.16f}, {0.42f, 0.68f, 0.22f}, 11);
    });
    with(b, place({0.12f, 0.86f, -0.06f}, {0.42f, 0.36f, 0.42f}, 30.0f), [&] {
        lumpy(b, 3, 4, 0.3f, {0.3f, 0.58f, 0.18f}, {0.5f, 0.74f, 0.26f}, 23);
    });
}

void pineFar(MeshBuilder& b) { tieredPine(b, 4, 5, 1.07f); }

void crownFar(MeshBuilder& b) { lumpy(b, 4, 5, 0.35f, {0.26f, 0.52f, 0.17f}, {0.44f, 0.7f, 0.24f}, 5); }

void rock(MeshBuilder& b) { lumpy(b, 3, 6, 0.5f, glm::vec3(0.8f), glm::vec3(1.0f), 9); }

void roof(MeshBuilder& b) {
    const float h = 0.5f;
    const glm::vec3 lb{-h, -h, -h}, lf{-h, -h, h}, rb{h, -h, -h}, rf{h, -h, h}, tb{0, h, -h}, tf{0, h, h};
    b.quad(lb, lf, tf, tb);  // left slope
    b.quad(rf, rb, tb, tf);  // right slope
    b.triangle(lf, rf, tf);  // front gable
    b.triangle(rb, lb, tb);  // back gable
    b.quad(lb, rb, rf, lf);  // underside
}

// Stands on y = 0 instead of around its middle, so it can be scaled in height without leaving the
// ground. The sides reach 0.9 and a pyramid closes the top at 1; there is no bottom face.
void post(MeshBuilder& b) {
    const float h = 0.5f, top = 0.9f;
    const glm::vec3 p[4] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 a = p[i], c = p[(i + 1) % 4];
        const glm::vec3 up(0, top, 0);
        b.quad(c, a, a + up, c + up);
        b.triangle(c + up, a + up, glm::vec3(0, 1, 0));
    }
}

void fence(MeshBuilder& b) {
    // Posts 0.08 wide centred at 0.46 end at 0.5 on either side, so panels set one unit apart meet
    // without a gap.
    for (float x : {-0.46f, 0.46f}) with(b, place({x, 0, 0}, {0.08f, 1.0f, 0.08f}), [&] { post(b); });
    for (float y : {0.42f, 0.76f}) with(b, place({0, y, 0}, {0.96f, 0.1f, 0.035f}), [&] { box(b); });
}

// Runs from about x = 0 to 1 instead of around the centre, so turning the model about its origin
// swings it from one end.
void gate(MeshBuilder& b) {
    for (float x : {0.03f, 0.97f}) with(b, place({x, 0.52f, 0}, {0.05f, 0.94f, 0.05f}), [&] { box(b); });
    for (int i = 0; i < 4; ++i)
        with(b, place({0.5f, 0.18f + 0.26f * static_cast<float>(i), 0}, {0.92f, 0.055f, 0.035f}), [&] { box(b); });
    // The four bars lie 0.26 apart, so lowest to highest is 0.78. The brace spans that rise over
    // the bars' 0.92 length, at about 40 degrees; the diagonal is about 1.21, hence the 1.2 below.
    const float brace = std::atan2(0.78f, 0.92f);
    with(b,
         glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), {0.5f, 0.57f, 0}), brace, {0, 0, 1}),
                    {1.2f, 0.05f, 0.03f}),
         [&] { box(b); });
}

void arrow(MeshBuilder& b) {
    with(b, place({0, 0, -0.2f}, {0.36f, 0.24f, 0.6f}), [&] { box(b); });
    // Half the shaft's height of 0.24, so head and shaft are equally thick. The head points along
    // +z.
    const float y = 0.12f;
    const glm::vec3 left(-0.5f, 0, 0.1f), right(0.5f, 0, 0.1f), tip(0, 0, 0.5f);
    const glm::vec3 up(0, y, 0);
    b.triangle(left + up, tip + up, right + up);
    b.triangle(right - up, tip - up, left - up);
    b.quad(right - up, right + up, tip + up, tip - up);
    b.quad(tip - up, tip + up, left + up, left - up);
    b.quad(left - up, left + up, right + up, right - up);
}

// Four overlapping puffs, each flattened to 55% of its width. The last lumpy argument runs from 40
// to 43, giving every puff its own value.
void cloud(MeshBuilder& b) {
    const glm::vec3 puffs[4] = {{-0.28f, 0, 0}, {0.05f, 0.08f, 0.04f}, {0.3f, -0.02f, -0.03f}, {0.0f, -0.04f, -0.2f}};
    const float sizes[4] = {0.45f, 0.6f, 0.42f, 0.4f};
    for (int i = 0; i < 4; ++i)
        with(b, place(puffs[i], glm::vec3(sizes[i], 0.55f * sizes[i], sizes[i])),
             [&] { lumpy(b, 3, 6, 0.2f, glm::vec3(0.93f), glm::vec3(1.0f), 40U + static_cast<std::uint32_t>(i)); });
}

}  // namespace furrow::models

namespace furrow {

// Beyond this (metres) trees and crowns are drawn as their stand-ins; their shadows show as far
// as the shadow map reaches.
constexpr float kSceneryStandIn = 35.0f;
constexpr float kSceneryShadows = std::numeric_limits<float>::infinity();

void registerGameModels() {
    const auto untextured = [](void (*shape)(MeshBuilder&)) { return MeshLibrary::shaped(shape, false); };
    MeshLibrary::add("wheel", untextured(models::wheel));
    MeshLibrary::add("tyre", untextured(models::tyre));
    MeshLibrary::add("hub", untextured(models::hub));
    MeshLibrary::add("cab", untextured(models::cab));
    MeshLibrary::add("wheat", untextured(models::wheat));
    MeshLibrary::add("wheat_far", untextured(models::wheatFar));
    MeshLibrary::setTwoSided("wheat");
    MeshLibrary::setTwoSided("wheat_far");
    // Far tufts in the shadow map and beyond 24 m: a field of hundreds of plants stays cheap.
    MeshLibrary::setStandIn("wheat", "wheat_far", 24.0f, 36.0f);
    MeshLibrary::add("tree", untextured(models::tree));
    MeshLibrary::add("pine", untextured(models::pine));
    MeshLibrary::add("crown", untextured(models::crown));
    MeshLibrary::add("tree_far", untextured(models::treeFar));
    MeshLibrary::add("pine_far", untextured(models::pineFar));
    MeshLibrary::add("crown_far", untextured(models::crownFar));
    // Trees and the hedge's crowns far along the farm are a few pixels each: their triangles,
    // not their pixels, were a third of a frame's fixed cost.
    for (const char* name : {"tree", "pine", "crown"})
        MeshLibrary::setStandIn(name, std::string(name) + "_far", kSceneryStandIn, kSceneryShadows);
    MeshLibrary::add("rock", untextured(models::rock));
    // Added without the `untextured` helper, so the roof takes the default of shaped's second
    // argument where the other models pass false.
    MeshLibrary::add("roof", MeshLibrary::shaped(models::roof));
    MeshLibrary::add("post", untextured(models::post));
    MeshLibrary::add("fence", untextured(models::fence));
    MeshLibrary::add("gate", untextured(models::gate));
    MeshLibrary::add("cloud", untextured(models::cloud));
    MeshLibrary::add("arrow", untextured(models::arrow));
}

}  // namespace furrow
