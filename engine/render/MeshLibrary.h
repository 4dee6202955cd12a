#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/Mesh.h"

namespace furrow {

// Procedural low-poly meshes by name (see MeshShapes.h), built once and shared. Primitives are
// unit-sized about the origin ("box" is 1 x 1 x 1, "cylinder" has diameter 1 and height 1
// along y), so objects size them with their scale; scenery stands on y = 0.
class MeshLibrary {
public:
    // A simpler stand-in drawn beyond `distance` from the camera and in the shadow map; beyond
    // one and a half times that distance the mesh casts no shadow (too small to tell).
    struct Lod {
        std::shared_ptr<const Mesh> mesh;
        float distance;
    };

    static std::shared_ptr<const Mesh> get(const std::string& name);
    // The stand-in for the mesh of that name, or null.
    static const Lod* lod(const std::string& name);
    static bool has(const std::string& name);
    // Meshes of single faces meant to be seen from both sides (plants): drawn without culling.
    static bool twoSided(const std::string& name);
    static std::vector<std::string> names();
};

// A shared procedural mesh named in a scene.
struct MeshRef {
    std::shared_ptr<const Mesh> mesh;
    std::string name;
};

template <>
struct FieldCodec<MeshRef> {
    static void read(const FieldReader& r, MeshRef& out);
};

}  // namespace furrow
