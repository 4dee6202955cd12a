#pragma once
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CharacterJoint.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/DriveScript.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {

// A vehicle of a real level with what it works with: a tractor with its implement hitched or its
// trolley coupled, or the combine. The fixture hitches it as a player does, by backing onto it,
// moves the pair about the farm as one, and reads where its model is drawn.
class FarmRig : public GameFixture {
protected:
    FarmRig() : GameFixture(true) {}

    struct Rig {
        int level;
        int vehicle;  // the "Vehicle" slot; the combine on its own levels
        const char* what;
    };

    // The level loaded with the rig's vehicle chosen, and its implement hitched or trolley coupled.
    void start(const Rig& rig) {
        store->setInt("Level", rig.level);
        store->setInt("Vehicle", rig.vehicle);
        load("Level" + std::to_string(rig.level));
        seconds(1.0f);
        const bool harvester = rig.level == 5 || rig.level == 12 || rig.level == 19;
        vehicle_ = harvester ? "Farm/Harvester" : "Farm/Tractor" + std::to_string(rig.vehicle);
        input().holdAxis("Vertical", -0.4f);
        for (int i = 0; i < 10 * 60 && !harvester && !hitched(); ++i) frames(1);
        input().holdAxis("Vertical", 0.0f);
        seconds(1.0f);
        input().holdAxis("Vertical", std::nullopt);
    }
    Transform& vehicle() { return path(vehicle_).transform(); }
    Transform* trolley() {
        GameObject* t = engine->world().findPath("Farm/Trolley");
        return t && t->getComponent<CharacterJoint>() ? &t->transform() : nullptr;
    }

    // Moves the vehicle, and its trolley with it, so that the vehicle stands at `at` (x, z on the
    // ground) heading `heading` degrees (0 up the farm, +z; 90 towards +x).
    void place(glm::vec2 at, float heading) {
        Transform& v = vehicle();
        const glm::vec3 pivot = v.position();
        const glm::vec3 f = v.forward();
        const glm::quat turn = glm::angleAxis(glm::radians(heading) - std::atan2(f.x, f.z), glm::vec3(0, 1, 0));
        std::vector<Transform*> parts{&v};
        if (Transform* t = trolley()) parts.push_back(t);
        for (Transform* t : parts) {
            glm::vec3 p = glm::vec3(at.x, 0.0f, at.y) + turn * (t->position() - pivot);
            p.y = t->position().y;
            t->setPosition(p);
            t->setRotation(turn * t->rotation());
        }
        frames(2);
    }

    // Where the rig's model is drawn: the world points of every solid mesh of the vehicle (its
    // hitched implement among its children) and of its trolley. Left out: what is not a body but
    // light or spray (see-through), and the route pointer riding above the vehicle.
    std::vector<glm::vec3> model() {
        std::vector<glm::vec3> points;
        collect(vehicle(), points);
        if (Transform* t = trolley()) collect(*t, points);
        return points;
    }

private:
    bool hitched() { return component<DriveScript>(vehicle_).machineActive == 1 || trolley() != nullptr; }
    static void collect(const Transform& t, std::vector<glm::vec3>& points) {
        const GameObject& o = t.gameObject();
        if (!o.activeInHierarchy() || o.name() == "Marker") return;
        const auto* filter = o.getComponent<MeshFilter>();
        const auto* renderer = o.getComponent<MeshRenderer>();
        if (filter && renderer && filter->current() && !renderer->material.transparent)
            for (const glm::vec3& v : filter->current()->vertices()) points.push_back(t.transformPoint(v));
        for (const Transform* c : t.children()) collect(*c, points);
    }

    std::string vehicle_;
};

}  // namespace furrow::test
