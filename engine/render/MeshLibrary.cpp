#include "engine/render/MeshLibrary.h"

#include <functional>
#include <map>

#include "engine/render/MeshShapes.h"

namespace furrow {

namespace {

using Shape = void (*)(MeshBuilder&);

std::shared_ptr<const Mesh> build(Shape shape, bool textured = true) {
    MeshBuilder b;
    b.setTextured(textured);
    shape(b);
    return b.finish();
}

const std::map<std::string, std::function<std::shared_ptr<const Mesh>()>>& builders() {
    static const std::map<std::string, std::function<std::shared_ptr<const Mesh>()>> all = {
        {"box", [] { return build(shapes::box); }},
        {"plane",
         [] {
             MeshBuilder b;
             b.quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
             return b.finish();
         }},
        {"cylinder", [] { return build([](MeshBuilder& b) { shapes::prism(b, 12, 0.5f, 0.5f); }); }},
        {"cone", [] { return build([](MeshBuilder& b) { shapes::prism(b, 10, 0.5f, 0.0f); }); }},
        {"sphere", [] { return build([](MeshBuilder& b) { shapes::sphere(b, 6, 10); }); }},
        {"wedge", [] { return build(shapes::wedge); }},
        {"wheel", [] { return build(shapes::wheel, false); }},
        {"tyre", [] { return build(shapes::tyre, false); }},
        {"hub", [] { return build(shapes::hub, false); }},
        {"cab", [] { return build(shapes::cab, false); }},
        {"wheat", [] { return build(shapes::wheat, false); }},
        {"wheat_far", [] { return build(shapes::wheatFar, false); }},
        {"tree", [] { return build(shapes::tree, false); }},
        {"pine", [] { return build(shapes::pine, false); }},
        {"crown", [] { return build(shapes::crown, false); }},
        {"rock", [] { return build(shapes::rock, false); }},
        {"roof", [] { return build(shapes::roof); }},
        {"post", [] { return build(shapes::post, false); }},
        {"fence", [] { return build(shapes::fence, false); }},
        {"gate", [] { return build(shapes::gate, false); }},
        {"cloud", [] { return build(shapes::cloud, false); }},
        {"arrow", [] { return build(shapes::arrow, false); }},
    };
    return all;
}

}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Mesh>> built;
    auto it = built.find(name);
    if (it != built.end()) return it->second;
    auto b = builders().find(name);
    if (b == builders().end()) return nullptr;
    return built[name] = b->second();
}

const MeshLibrary::Lod* MeshLibrary::lod(const std::string& name) {
    static const std::map<std::string, Lod> lods = {{"wheat", {get("wheat_far"), 24.0f}}};
    const auto it = lods.find(name);
    return it == lods.end() ? nullptr : &it->second;
}

bool MeshLibrary::twoSided(const std::string& name) { return name == "wheat" || name == "wheat_far"; }

bool MeshLibrary::has(const std::string& name) { return builders().count(name) > 0; }

std::vector<std::string> MeshLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, build] : builders()) out.push_back(name);
    return out;
}

void FieldCodec<MeshRef>::read(const FieldReader& r, MeshRef& out) {
    const std::string name = r.string();
    if (!MeshLibrary::has(name)) r.fail("unknown mesh \"" + name + "\"");
    out.name = name;
    out.mesh = MeshLibrary::get(name);
}

}  // namespace furrow
