#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace furrow {

class GameObject;
class Mesh;
class MeshFilter;

// Marks on the ground behind a working wheel: while the wheel slips sideways it samples its
// contact, and while marking is on every sample lays one quad joining the previous edge to the
// current one, as a new object "Mark is here".
class SkidSound : public Component {
public:
    static void describe(ComponentRegistry& registry);

    float skidAt = 0.0001f;
    float markWidth = 0.15f;
    int skidding = 0;
    float currentFirctionValue = 0.0f;
    Material skidMaterial;
    std::array<glm::vec3, 2> lastPosiotn{glm::vec3(0.0f), glm::vec3(0.0f)};
    GameObject* mark = nullptr;
    MeshFilter* filter = nullptr;
    std::shared_ptr<Mesh> markMesh;

    bool setSkid() const { return enableSkid; }
    void setSkid(bool on) { enableSkid = on; }
    void SkidMesh();

    void awake() override { skidding = 0; }
    void update() override;

private:
    bool enableSkid = false;
};

}  // namespace furrow
