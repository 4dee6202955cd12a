/*
 * Scales a row of buttons by how far each lies from a marker. Each physics step measures the
 * signed distance in world units, stores it in `distance`, picks one of three bands and writes the
 * new scale back to the button. The near and middle bands ease from the present scale, so their
 * result builds up over several steps, while the far band does not depend on it.
 */
#include "game/menus/ScrollRectSnap.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "game/platform/GameServices.h"

namespace furrow {

void ScrollRectSnap::describe(ComponentRegistry& registry) {
    registry.add<ScrollRectSnap>("ScrollRectSnap")
        .field("btn", &ScrollRectSnap::btn)
        .field("center", &ScrollRectSnap::center)
        .field("width", &ScrollRectSnap::width)
        .field("Height", &ScrollRectSnap::Height)
        .field("speed", &ScrollRectSnap::speed)
        .runtime("distance", &ScrollRectSnap::distance)
        .runtime("oldSize", &ScrollRectSnap::oldSize)
        .runtime("userSize", &ScrollRectSnap::userSize);
}

namespace {

glm::vec2 lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A positive distance means the button's x is smaller than the marker's. The band reaches further
// on that side: 1.2 is inside, -1.2 is not.
bool inCentreBand(float d) { return d >= -0.5f && d < 1.5f; }

bool inMiddleBand(float d) { return (d > -2.5f && d < -0.5f) || (d > 1.5f && d < 2.5f); }

}  // namespace

// fixedUpdate stops at the shorter of the two lists, so buttons appended after this call are not
// scaled.
void ScrollRectSnap::start() { distance.assign(btn.size(), 0.0f); }

float ScrollRectSnap::worldX(const UiRect& rect) const {
    const Screen& screen = services(*this).screen;
    // Dividing by the scale factor removes the screen's resolution, so the bands mean the same on
    // any screen: pixel 600 at factor 1.5 is 400 reference units, or 4 world units.
    const float pixelsPerUnit = UiLayout::scaleFactor(screen.width, screen.height);
    return rect.layoutRect().center().x / pixelsPerUnit / kReferenceUnitsPerWorldUnit;
}

glm::vec2 ScrollRectSnap::stepScale(float d, glm::vec2 current, float dt) {
    oldSize = current;
    userSize = {width, Height};
    // Covers a share of the remaining gap per step: dt 0.02 and speed 10 close 20% of it. The
    // clamp in lerp stops a large product from overshooting.
    if (inCentreBand(d)) return lerp(oldSize, userSize, dt * speed);
    if (inMiddleBand(d)) {
        userSize = {width - 0.5f, Height - 0.5f};
        return lerp(oldSize, userSize, dt * speed);
    }
    // Far buttons sit at one fixed scale, whatever they had.
    return lerp({width, Height}, {-1.0f, -1.0f}, dt * kFarRate);
}

void ScrollRectSnap::fixedUpdate() {
    if (!center) return;
    const float dt = services(*this).time.fixedDeltaTime;
    const float centreX = worldX(*center);
    for (size_t i = 0; i < btn.size() && i < distance.size(); ++i) {
        const UiRect* rect = btn[i] ? btn[i]->gameObject().getComponent<UiRect>() : nullptr;
        if (!rect) continue;
        distance[i] = centreX - worldX(*rect);
        Transform& t = btn[i]->transform();
        const glm::vec2 scale = stepScale(distance[i], glm::vec2(t.localScale()), dt);
        t.setLocalScale({scale.x, scale.y, 0.0f});
    }
}

}  // namespace furrow
