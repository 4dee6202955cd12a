#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace furrow {

class MarkStrip;

// Marks on the ground behind a working wheel: while the wheel slips sideways it samples its
// contact, and while marking is on every sample lays one quad joining the previous edge to the
// current one. The quads go into the wheel's mark strip, an object "Mark is here" at the world
// origin made with the first mark, which keeps each quad in a few bytes.
class SkidSound : public Component {
public:
    static void describe(ComponentRegistry& registry);

    float skidAt = 0.0001f;
    float markWidth = 0.15f;
    int skidding = 0;
    float currentFirctionValue = 0.0f;
    Material skidMaterial;
    std::array<glm::vec3, 2> lastPosiotn{glm::vec3(0.0f), glm::vec3(0.0f)};
    // The strip this wheel's marks are laid into, and the index there of the latest mark (-1
    // before the first).
    MarkStrip* marks = nullptr;
    long mark = -1;

    bool setSkid() const { return enableSkid; }
    void setSkid(bool on) { enableSkid = on; }
    void SkidMesh();

    void awake() override { skidding = 0; }
    void update() override;

private:
    bool enableSkid = false;
};

}  // namespace furrow
