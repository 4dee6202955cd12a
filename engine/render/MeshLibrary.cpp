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
    float standInShadowDistance = 0.0f;
    std::shared_ptr<const Mesh> mesh;
    std::optional<MeshLibrary::Lod> lod;
};

std::map<std::string, Entry> primitives() {
    using shapes::prism;
    // The ground is planes scaled to hundreds of metres, with the yard or a field a few
    // millimetres over the grass: in cells, no triangle reaches so far past the screen that the
    // depth a rasteriser works out for its pixels loses the few millimetres between them.
    const auto plane = [](MeshBuilder& b) {
        constexpr int kCells = 16;
        // Cell edges run from at(0) = -0.5 through at(4) = -0.25 to at(16) = 0.5. Neighbouring
        // cells work out their common edge from the same index, so no gap can open between them.
        const auto at = [](int i) { return static_cast<float>(i) / kCells - 0.5f; };
        for (int i = 0; i < kCells; ++i)
            for (int j = 0; j < kCells; ++j) {
                const float x0 = at(i), x1 = at(i + 1), z0 = at(j), z1 = at(j + 1);
                // Texture u runs along z and v along x, over the whole plane.
                const auto uv = [](float x, float z) { return glm::vec2(z + 0.5f, x + 0.5f); };
                b.triangle({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, uv(x0, z0), uv(x0, z1), uv(x1, z1));
                b.triangle({x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0}, uv(x1, z1), uv(x1, z0), uv(x0, z0));
            }
    };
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
    // Made on the first call, so a mesh can be added even while other static objects are still
    // being set up, and the primitives are there before it.
    static std::map<std::string, Entry> all = primitives();
    return all;
}

Entry* find(const std::string& name) {
    auto it = entries().find(name);
    // Map entries stay where they are when others are added, so the pointer holds while a build
    // function adds or fetches other meshes.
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

void MeshLibrary::setStandIn(const std::string& name, const std::string& standIn, float distance,
                             float shadowDistance) {
    if (Entry* entry = find(name)) {
        entry->standIn = standIn;
        entry->standInDistance = distance;
        entry->standInShadowDistance = shadowDistance;
        // The cached Lod carries the previous mesh and distances, so the next lod() call has to
        // put it together again.
        entry->lod.reset();
    }
}

MeshLibrary::Build MeshLibrary::shaped(std::function<void(MeshBuilder&)> shape, bool textured) {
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
    if (!entry->lod) entry->lod = Lod{get(entry->standIn), entry->standInDistance, entry->standInShadowDistance};
    return &*entry->lod;
}

bool MeshLibrary::twoSided(const std::string& name) {
    const Entry* entry = find(name);
    return entry && entry->twoSided;
}

bool MeshLibrary::has(const std::string& name) { return find(name) != nullptr; }

std::vector<std::string> MeshLibrary::names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, entry] : entries()) out.push_back(name);
    return out;
}

void FieldCodec<MeshRef>::read(const FieldReader& r, MeshRef& out) {
    const std::string name = r.string();
    // Reported here because get would only return null for an unknown name.
    if (!MeshLibrary::has(name)) r.fail("unknown mesh \"" + name + "\"");
    out.name = name;
    out.mesh = MeshLibrary::get(name);
}

}  // namespace furrow
