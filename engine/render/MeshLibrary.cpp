#include "engine/render/MeshLibrary.h"

#include <map>
#include <optional>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshShapes.h"

namespace furrow {

namespace {

struct Entry {
    MeshLibrary::Build build;
    bool twoSided = false;
    std::string standIn;
    float standInDistance = 0.0f;
    // Null until the first get(), then shared by all who ask.
    std::shared_ptr<const Mesh> mesh;
    std::optional<MeshLibrary::Lod> lod;
};

std::map<std::string, Entry> primitives() {
    using shapes::prism;
    // Corners run so that the face points up: cross((0, 0, 1), (1, 0, 1)) is (0, 1, 0).
    const auto plane = [](MeshBuilder& b) { b.quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}); };
    std::map<std::string, Entry> all;
    all["box"].build = MeshLibrary::shaped(shapes::box);
    all["plane"].build = MeshLibrary::shaped(plane);
    all["cylinder"].build = MeshLibrary::shaped([](MeshBuilder& b) { prism(b, 12, 0.5f, 0.5f); });
    all["cone"].build = MeshLibrary::shaped([](MeshBuilder& b) { prism(b, 10, 0.5f, 0.0f); });
    all["sphere"].build = MeshLibrary::shaped([](MeshBuilder& b) { shapes::sphere(b, 6, 10); });
    all["wedge"].build = MeshLibrary::shaped(shapes::wedge);
    return all;
}

std::map<std::string, Entry>& entries() {
    // Made on the first call, so the primitives are there before any lookup or addition.
    static std::map<std::string, Entry> all = primitives();
    return all;
}

Entry* find(const std::string& name) {
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : &it->second;
}

}  // namespace

void MeshLibrary::add(const std::string& name, Build build) {
    Entry entry;
    entry.build = std::move(build);
    entries()[name] = std::move(entry);
}

void MeshLibrary::setTwoSided(const std::string& name) {
    if (Entry* entry = find(name)) entry->twoSided = true;
}

void MeshLibrary::setStandIn(const std::string& name, const std::string& standIn, float distance) {
    // An unknown name is ignored without an error.
    if (Entry* entry = find(name)) {
        entry->standIn = standIn;
        entry->standInDistance = distance;
        // Drops the cached pair, so that lod() makes it again from the new name and distance.
        entry->lod.reset();
    }
}

MeshLibrary::Build MeshLibrary::shaped(std::function<void(MeshBuilder&)> shape, bool textured) {
    // The shape runs when the mesh is built, not here, so whatever it captures must live until
    // then.
    return [shape = std::move(shape), textured] {
        MeshBuilder b;
        b.setTextured(textured);
        shape(b);
        return std::shared_ptr<const Mesh>(b.finish());
    };
}

std::shared_ptr<const Mesh> MeshLibrary::get(const std::string& name) {
    Entry* entry = find(name);
    if (!entry) return nullptr;
    if (!entry->mesh) entry->mesh = entry->build();
    return entry->mesh;
}

const MeshLibrary::Lod* MeshLibrary::lod(const std::string& name) {
    Entry* entry = find(name);
    if (!entry || entry->standIn.empty()) return nullptr;
    if (!entry->lod) entry->lod = Lod{get(entry->standIn), entry->standInDistance};
    return &*entry->lod;
}

bool MeshLibrary::twoSided(const std::string& name) {
    const Entry* entry = find(name);
    return entry && entry->twoSided;
}

bool MeshLibrary::has(const std::string& name) { return find(name) != nullptr; }

// Names come out in the map's sorted order, not the order of adding.
std::vector<std::string> MeshLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries()) out.push_back(name);
    return out;
}

void FieldCodec<MeshRef>::read(const FieldReader& r, MeshRef& out) {
    const std::string name = r.string();
    if (!MeshLibrary::has(name)) r.fail("unknown mesh \"" + name + "\"");
    out.name = name;
    out.mesh = MeshLibrary::get(name);
}

}  // namespace furrow
