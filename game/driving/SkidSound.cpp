#include "game/driving/SkidSound.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/platform/GameServices.h"

namespace furrow {

void SkidSound::describe(ComponentRegistry& registry) {
    registry.add<SkidSound>("SkidSound")
        .field("skidAt", &SkidSound::skidAt)
        .field("markWidth", &SkidSound::markWidth)
        .field("skidMaterial", &SkidSound::skidMaterial);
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
    if (skidding == 1) {
        mark = &services(*this).world.createObject("Mark is here");
        filter = &mark->addComponent<MeshFilter>();
        mark->addComponent<MeshRenderer>();
        markMesh = std::make_shared<Mesh>();
    }
    const glm::quat r = transform().rotation();
    const glm::vec3 left = p + r * glm::vec3(-markWidth, 0.01f, 0.0f);
    const glm::vec3 right = p + r * glm::vec3(markWidth, 0.01f, 0.0f);
    if (skidding != 0 && markMesh && filter) {
        markMesh->setVertices({lastPosiotn[1], lastPosiotn[0], left, right});
        markMesh->setTriangles({0, 1, 2, 2, 3, 0});
        markMesh->recalculateNormals();
        markMesh->setUV({{1, 0}, {0, 0}, {0, 1}, {1, 1}});
        filter->setMesh(markMesh);
        mark->getComponent<MeshRenderer>()->material = skidMaterial;
    }
    lastPosiotn[0] = left;
    lastPosiotn[1] = right;
}

}  // namespace furrow
