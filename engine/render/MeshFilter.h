#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/MeshLibrary.h"

namespace furrow {

// Holds the mesh an object shows: a shared procedural one named in the scene, or one built at
// run time.
class MeshFilter : public Component {
public:
    static void describe(ComponentRegistry& registry);

    MeshRef mesh;

    const Mesh* current() const { return mesh.mesh.get(); }
    void setMesh(std::shared_ptr<const Mesh> m) {
        mesh.mesh = std::move(m);
        mesh.name.clear();
    }
};

}  // namespace furrow
