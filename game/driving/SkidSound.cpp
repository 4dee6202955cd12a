/*
 * Lays ground marks from a wheel's sideways slip. Each update measures the slip and, once it
 * reaches skidAt, has SkidMesh build a quad from the edge kept in lastPosiotn to the current one.
 * With skidding at 1 the quad joins the strip, at another nonzero value it replaces the latest
 * mark, and at 0 it is dropped.
 */
#include "game/driving/SkidSound.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObjects.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MarkStrip.h"
#include "game/platform/GameServices.h"

namespace furrow {

void SkidSound::describe(ComponentRegistry& registry) {
    registry.add<SkidSound>("SkidSound")
        .field("skidAt", &SkidSound::skidAt)
        .field("markWidth", &SkidSound::markWidth)
        .field("skidMaterial", &SkidSound::skidMaterial)
        .runtime("skidding", &SkidSound::skidding)
        .runtime("enableSkid", &SkidSound::enableSkid)
        .runtime("currentFirctionValue", &SkidSound::currentFirctionValue)
        .runtime("lastPosiotn", &SkidSound::lastPosiotn);
}

namespace {

WheelHit groundHit(const GameObject& wheel) {
    WheelHit hit;
    if (const WheelCollider* c = wheel.getComponent<WheelCollider>()) c->getGroundHit(hit);
    return hit;
}

}  // namespace

void SkidSound::update() {
    currentFirctionValue = std::fabs(groundHit(gameObject()).sidewaysSlip);
    if (skidAt <= currentFirctionValue) SkidMesh();
}

void SkidSound::SkidMesh() {
    services(*this).log.write("Skidding is called");
    const glm::vec3 p = groundHit(gameObject()).point;
    const glm::quat r = transform().rotation();
    // markWidth is half the width: 0.15 to each side makes a mark 0.3 wide, lifted 0.01 along the
    // wheel's own up axis.
    const glm::vec3 left = p + r * glm::vec3(-markWidth, 0.01f, 0.0f);
    const glm::vec3 right = p + r * glm::vec3(markWidth, 0.01f, 0.0f);
    // Previous right, previous left, new left, new right: the corners run round the outline in
    // order.
    const MarkStrip::Quad quad{lastPosiotn[1], lastPosiotn[0], left, right};
    if (skidding == 1) {
        if (!marks) marks = &services(*this).objects.createObject("Mark is here").addComponent<MarkStrip>();
        mark = static_cast<long>(marks->add(quad));
    } else if (skidding != 0 && mark >= 0) {
        marks->set(static_cast<size_t>(mark), quad);
    }
    if (skidding != 0 && marks && !(marks->material == skidMaterial)) marks->material = skidMaterial;
    // Kept even while skidding is 0, so marking switched on later starts from the last sample, not
    // from the last mark.
    lastPosiotn[0] = left;
    lastPosiotn[1] = right;
}

}  // namespace furrow
