#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/Mesh.h"

namespace furrow {

class MeshBuilder;

// Procedural low-poly meshes by name, built once on first use and shared. The engine brings
// its primitives, unit-sized about the origin ("box" is 1 x 1 x 1, "cylinder" has diameter 1
// and height 1 along y; also "plane", "cone", "sphere", "wedge"), so objects size them with
// their scale; the game adds its models (see MeshShapes.h for the means).
class MeshLibrary {
public:
    using Build = std::function<std::shared_ptr<const Mesh>()>;

    // A simpler stand-in drawn beyond `distance` from the camera and in the shadow map; beyond
    // `shadowDistance` the mesh casts no shadow (too small to tell).
    struct Lod {
        std::shared_ptr<const Mesh> mesh;
        float distance;
        float shadowDistance;
    };
    // Adds a mesh under `name`, or replaces the one there.
    static void add(const std::string& name, Build build);
    // A mesh of single faces meant to be seen from both sides (plants): drawn without culling.
    static void setTwoSided(const std::string& name);
    // The library mesh `standIn` stands in for `name` beyond `distance`, and casts its shadow up
    // to `shadowDistance`.
    static void setStandIn(const std::string& name, const std::string& standIn, float distance, float shadowDistance);
    // A mesh of the faces `shape` adds to a fresh builder; untextured shapes share vertices at
    // their corners (see MeshBuilder::setTextured).
    static Build shaped(std::function<void(MeshBuilder&)> shape, bool textured = true);

    static std::shared_ptr<const Mesh> get(const std::string& name);
    // The stand-in for the mesh of that name, or null.
    static const Lod* lod(const std::string& name);
    static bool has(const std::string& name);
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
    static void write(FieldWriter w, const MeshRef& mesh) { w.string(mesh.name); }
};

}  // namespace furrow
