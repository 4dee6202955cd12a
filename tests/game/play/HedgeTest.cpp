#include <algorithm>
#include <string>

#include "tests/game/play/FarmRig.h"

namespace furrow::test {
namespace {

// Every vehicle with every implement, the trolley and the combine, driven into the hedge on the
// farm's east side in the real scenes: head on, at a slant, backing in and circling along it at
// full lock. The hedge's collider stops each before any part of its model below the hedge's top
// reaches the bushes: nothing is drawn through the hedge.
class HedgeTest : public FarmRig {
protected:
    // How far in from the farm's east edge the bushes reach, and how high.
    void measureHedge() {
        inner_ = 1e9f;
        top_ = 0.0f;
        for (const Transform* segment : path("Edge").transform().children()) {
            if (segment->gameObject().name().rfind("East", 0) != 0) continue;
            for (const Transform* bush : segment->children()) {
                const Mesh& mesh = *bush->gameObject().getComponent<MeshFilter>()->current();
                for (const glm::vec3& v : mesh.vertices()) {
                    const glm::vec3 at = bush->transformPoint(v);
                    inner_ = std::min(inner_, at.x);
                    top_ = std::max(top_, at.y);
                }
            }
        }
    }
    // The farthest east that the rig's model comes below the hedge's top, driven as given.
    float farthestEast(float throttle, float steer, float s) {
        input().holdAxis("Vertical", throttle);
        input().holdAxis("Horizontal", steer);
        float east = -1e9f;
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            frames(1);
            for (const glm::vec3& p : model())
                if (p.y < top_) east = std::max(east, p.x);
        }
        input().holdAxis("Vertical", std::nullopt);
        input().holdAxis("Horizontal", std::nullopt);
        return east;
    }

    float inner_ = 0.0f, top_ = 0.0f;
};

TEST_F(HedgeTest, NoVehicleNorImplementIsDrawnThroughTheHedge) {
    const Rig rigs[] = {{1, 1, "tractor 1 and cultivator"}, {2, 2, "tractor 2 and seed drill"},
                        {3, 3, "tractor 3 and sprayer"},    {6, 1, "tractor 1 and water tanker"},
                        {3, 1, "tractor 1 and sprayer"},    {7, 3, "tractor 3 and trolley"},
                        {7, 1, "tractor 1 and trolley"},    {5, 1, "combine"}};
    const struct {
        const char* how;
        glm::vec2 at;
        float heading, throttle, steer, seconds;
    } drives[] = {{"head on", {30, 120}, 90, 1, 0, 5},
                  {"at a slant", {28, 110}, 45, 1, 0, 6},
                  {"backing in", {32, 120}, -90, -1, 0, 6},
                  {"circling along it at full lock", {34, 100}, 0, 1, 1, 8}};
    for (const Rig& rig : rigs) {
        for (const auto& d : drives) {
            SCOPED_TRACE(std::string(rig.what) + ", " + d.how);
            start(rig);
            measureHedge();
            ASSERT_GT(inner_, 38.0f);
            place(d.at, d.heading);
            const float east = farthestEast(d.throttle, d.steer, d.seconds);
            EXPECT_LT(east, inner_) << "drawn into the bushes";
            EXPECT_GT(east, inner_ - 1.5f) << "driven up to the hedge";
        }
    }
}

}  // namespace
}  // namespace furrow::test
