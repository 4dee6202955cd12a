#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/Mesh.h"

namespace furrow {

// Procedural low-poly meshes by name, built once and shared. Unit-sized about the origin
// ("box" is 1 x 1 x 1, "cylinder" has diameter 1 and height 1 along y), so objects size
// them with their scale.
class MeshLibrary {
public:
    static std::shared_ptr<const Mesh> get(const std::string& name);
    static bool has(const std::string& name);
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
