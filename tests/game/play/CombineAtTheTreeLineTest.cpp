#include <cmath>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "game/play/HudCameraScript.h"
#include "tests/game/play/FarmRig.h"

namespace furrow::test {
namespace {

// Level 5, where the combine switched itself off near the tree line with no press of the machine
// button, and the camera sat inside a tree.
class CombineAtTheTreeLineTest : public FarmRig {
protected:
    void SetUp() override { start({5, 1, "the combine"}); }
    const DriveScript& combine() { return component<DriveScript>("Farm/Harvester"); }
    glm::vec3 camera() { return path("Main Camera").transform().position(); }
    // Whether `p` lies within the model of a tree or of the hedge's bushes, in its own frame.
    bool inScenery(glm::vec3 p) {
        std::vector<const Transform*> models;
        for (const Transform* tree : path("Farmyard").transform().children()) models.push_back(tree);
        for (const Transform* segment : path("Edge").transform().children())
            for (const Transform* bush : segment->children()) models.push_back(bush);
        for (const Transform* t : models) {
            const auto* filter = t->gameObject().getComponent<MeshFilter>();
            if (!filter || !filter->current()) continue;
            const glm::vec3 local = glm::inverse(t->localToWorld()) * glm::vec4(p, 1.0f);
            const Mesh& m = *filter->current();
            if (glm::all(glm::greaterThan(local, m.boundsMin())) && glm::all(glm::lessThan(local, m.boundsMax())))
                return true;
        }
        return false;
    }
    // Whether scenery stands between the camera and what it follows.
    bool viewBlocked() {
        const glm::vec3 target = path("Farm/Harvester/CameraTarget").transform().position();
        return engine->get<PhysicsWorld>()
            .raycastScenery(target, camera() - target, glm::distance(camera(), target))
            .has_value();
    }
};

// The field takes in its headlands: a combine that runs on past the end of its lane, as far as
// its full-lock circle is wide, before it turns back, keeps working all the way round. With the
// field reaching 22 m before its lanes, it left the field there and its machine went off.
TEST_F(CombineAtTheTreeLineTest, TurningLateInTheHeadlandTheCombineKeepsWorking) {
    float first = 1e9f;
    for (const GameObject* plant : engine->world().findAllWithTag("plants"))
        first = std::min(first, plant->transform().position().z);
    place({0.0f, first + 20.0f}, 180.0f);  // on the middle lane, working towards its near end
    frames(5);
    ASSERT_TRUE(path("Ui/Hud/Machine").activeInHierarchy()) << "in the field";
    component<Button>("Ui/Hud/Machine").fire(Button::Event::Click);
    frames(2);
    ASSERT_EQ(combine().controlBtnPressed, 1);
    input().pressKey("w");
    int off = 0;
    auto drive = [&](auto done) {
        for (int i = 0; i < 60 * 60 && !done(); ++i) {
            frames(1);
            if (combine().controlBtnPressed != 1) ++off;
        }
    };
    const float runOn = 21.0f;  // past the lane's end: as far as its full-lock circle is wide
    drive([&] { return vehicle().position().z < first - runOn; });
    input().pressKey("a");
    drive([&] { return vehicle().forward().z > 0.9f; });  // turned back up the field
    input().releaseKey("a");
    input().releaseKey("w");
    EXPECT_EQ(off, 0) << "frames with the machine switched off";
    EXPECT_GT(combine().count, 0.0f) << "it worked";
}

// Wherever the combine stands, the follow camera stands clear of the trees and the hedge, with
// nothing solid between it and the combine: where one is in the way, it comes in front of it, in
// every view that looks from behind or aside.
TEST_F(CombineAtTheTreeLineTest, TheCameraNeverStandsInsideATreeOrTheHedgeNorBehindOne) {
    HudCameraScript& hud = component<HudCameraScript>("HudCamera");
    const std::string trees[] = {"Farmyard/Tree 3", "Farmyard/Tree 5", "Farmyard/Pine 4", "Farmyard/Pine 6"};
    const float north = path("Edge/North 1").transform().position().z;
    for (int view : {1, 3, 5}) {
        SCOPED_TRACE("view " + std::to_string(view));
        std::vector<std::pair<glm::vec2, float>> spots;  // where the combine stands, and its heading
        // Facing away from a tree, as far from it as the camera stands behind; in view 3, which
        // looks from the combine's left, that far to the right of a tree on the farm's west side.
        for (const std::string& tree : trees) {
            const glm::vec3 t = path(tree).transform().position();
            if (view == 3 && t.x > 0.0f) continue;
            spots.push_back(
                {view == 3 ? glm::vec2(t.x + 13.0f, t.z) : glm::vec2(t.x, t.z + (view == 5 ? 21.0f : 12.0f)), 0.0f});
        }
        spots.push_back({{0.0f, north - 5.0f}, 180.0f});  // facing away from the hedge, close to it
        for (const auto& [at, heading] : spots) {
            while (hud.cameraPosition != view + 1) hud.switchCameraFunction();
            place(at, heading);
            component<RigidBody>("Farm/Harvester").isKinematic = true;
            seconds(4.0f);
            EXPECT_FALSE(inScenery(camera())) << "camera at " << camera().x << ", " << camera().y << ", " << camera().z
                                              << " for the combine at " << at.x << ", " << at.y;
            EXPECT_FALSE(viewBlocked()) << "for the combine at " << at.x << ", " << at.y;
            component<RigidBody>("Farm/Harvester").isKinematic = false;
        }
    }
}

}  // namespace
}  // namespace furrow::test
