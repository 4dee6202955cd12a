/*
 * Prints the extents of chosen scene objects, each measured in its own local space. A recursive
 * walk widens one shared lo/hi pair over the mesh vertices below the object, and the test loads
 * several levels in turn. The figures are printed, not asserted.
 */
#include <cstdio>
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/GameFixture.h"
namespace furrow::test {
namespace {
void ext(const Transform& root, const Transform& t, glm::vec3& lo, glm::vec3& hi, bool skipEffects) {
    const GameObject& o = t.gameObject();
    // Returning here drops the whole subtree, not just this object's own mesh.
    if (o.name() == "Marker" || o.name() == "WorkLights") return;
    const auto* f = o.getComponent<MeshFilter>(); const auto* r = o.getComponent<MeshRenderer>();
    if (f && r && f->current() && !(skipEffects && r->material.transparent)) {
        // Goes through world space and back by the root's inverse, so the root's own position,
        // rotation and scale don't affect the figures.
        glm::mat4 toRoot = glm::inverse(root.localToWorld()) * t.localToWorld();
        for (const glm::vec3& v : f->current()->vertices()) { glm::vec3 p = glm::vec3(toRoot * glm::vec4(v, 1)); lo = glm::min(lo, p); hi = glm::max(hi, p); }
    }
    for (const Transform* c : t.children()) ext(root, *c, lo, hi, skipEffects);
}
class ProbeExtents : public GameFixture { protected: ProbeExtents() : GameFixture(true) {} };
TEST_F(ProbeExtents, Print) {
    store->setInt("Level", 3); store->setInt("Vehicle", 1);
    load("Level3"); frames(1);
    for (const char* p : {"Farm/Tractor1", "Farm/Tractor2", "Farm/Tractor3", "Farm/Harvester", "Farm/Sprayer", "Edge/East 1", "Edge/North 1"}) {
        const Transform& t = path(p).transform();
        // Starting inverted lets the first vertex set both bounds; if no mesh counts, the inverted
        // values are printed.
        glm::vec3 lo(1e9f), hi(-1e9f); ext(t, t, lo, hi, true);
        printf("%s model x %.2f..%.2f y %.2f..%.2f z %.2f..%.2f\n", p, lo.x, hi.x, lo.y, hi.y, lo.z, hi.z);
    }
    for (int L : {1, 2, 6, 7}) { store->setInt("Level", L); load("Level" + std::to_string(L)); frames(1);
      for (const char* p : {"Farm/Cultivator", "Farm/seeddril", "Farm/water_tanker", "Farm/Trolley"}) {
        // An implement whose lookup throws is skipped, and the loop goes on to the next name.
        GameObject* g = nullptr; try { g = &path(p); } catch (...) { continue; }
        const Transform& t = g->transform(); glm::vec3 lo(1e9f), hi(-1e9f); ext(t, t, lo, hi, true);
        printf("%s model x %.2f..%.2f y %.2f..%.2f z %.2f..%.2f\n", p, lo.x, hi.x, lo.y, hi.y, lo.z, hi.z);
      } }
}
}
}
