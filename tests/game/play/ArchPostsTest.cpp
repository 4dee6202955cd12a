#include <algorithm>
#include <cmath>
#include <string>

#include "tests/game/play/FarmRig.h"

namespace furrow::test {
namespace {

// The way-point arches on the real scenes: each post stands on the ground with the bar across
// the tops, the posts as far apart as the gate's, wider than the widest machine; and a rig
// driven at a post, head on with its boom, header or trolley over the post's line, or down the
// middle, never has its model drawn through a post while the arch is shown: the arch goes as the
// vehicle reaches its line, before anything behind it comes level with the posts.
class ArchPostsTest : public FarmRig {
protected:
    // The arch the route leads to first, shown.
    Transform& firstArch() {
        GameObject& arch = path("Route/Arch1");
        arch.setActive(true);
        frames(1);
        return arch.transform();
    }
    static glm::vec2 heights(const Transform& part) {
        glm::vec2 span(1e9f, -1e9f);
        for (const glm::vec3& v : part.gameObject().getComponent<MeshFilter>()->current()->vertices()) {
            const float y = part.transformPoint(v).y;
            span = {std::min(span.x, y), std::max(span.y, y)};
        }
        return span;
    }
    // How deep the rig's model comes into either post of `arch` while the arch is shown (0 while
    // it stays out), driven on with the throttle held for `s` seconds.
    float deepestIntoAPost(const Transform& arch, float s) {
        input().holdAxis("Vertical", 1.0f);
        float deepest = 0.0f;
        for (int i = 0; i < static_cast<int>(s * 60.0f) && arch.gameObject().activeSelf(); ++i) {
            frames(1);
            if (!arch.gameObject().activeSelf()) break;
            for (const char* name : {"PostL", "PostR"}) {
                const Transform& post = *arch.find(name);
                for (const glm::vec3& p : model()) {
                    const glm::vec3 local = post.inverseTransformPoint(p);
                    if (local.y < 0.0f || local.y > 1.0f) continue;
                    deepest = std::max(deepest,
                                       (0.5f - std::max(std::abs(local.x), std::abs(local.z))) * post.lossyScale().x);
                }
            }
        }
        input().holdAxis("Vertical", std::nullopt);
        return deepest;
    }
    // The rig straight on for the arch, `ahead` metres before it and `aside` to its right.
    void before(const Transform& arch, float ahead, float aside) {
        const glm::vec3 at = arch.position() - arch.forward() * ahead + arch.right() * aside;
        place({at.x, at.z}, glm::degrees(std::atan2(arch.forward().x, arch.forward().z)));
    }
    // How wide the rig's model is across its way.
    float width() {
        float least = 1e9f, most = -1e9f;
        for (const glm::vec3& p : model()) {
            const float across = glm::dot(p - vehicle().position(), vehicle().right());
            least = std::min(least, across);
            most = std::max(most, across);
        }
        return most - least;
    }
};

TEST_F(ArchPostsTest, PostsStandOnTheGroundWiderApartThanTheWidestMachineAndNoRigIsDrawnThroughOne) {
    const Rig rigs[] = {{3, 3, "tractor 3 and sprayer"},
                        {2, 2, "tractor 2 and seed drill"},
                        {10, 3, "tractor 3 and trolley"},
                        {5, 1, "combine"}};
    for (const Rig& rig : rigs) {
        SCOPED_TRACE(rig.what);
        start(rig);
        Transform& arch = firstArch();
        const Transform& left = *arch.find("PostL");
        const Transform& right = *arch.find("PostR");
        for (const Transform* post : {&left, &right}) {
            EXPECT_NEAR(heights(*post).x, 0.0f, 0.05f) << post->gameObject().name() << " on the ground";
            EXPECT_NEAR(heights(*post).y, heights(*arch.find("Bar")).y, 0.3f)
                << post->gameObject().name() << " up to the bar";
        }
        const float gap = right.localPosition().x - left.localPosition().x - right.lossyScale().x;
        EXPECT_GT(gap, width() + 1.0f) << "room between the posts";
        for (float aside : {-1.0f, 0.0f, 1.0f}) {
            SCOPED_TRACE(aside);
            Transform& shown = firstArch();
            before(shown, 12.0f, aside * (right.localPosition().x - 1.0f));
            EXPECT_LE(deepestIntoAPost(shown, 6.0f), 0.0f);
            EXPECT_FALSE(shown.gameObject().activeSelf()) << "reached";
        }
    }
}

}  // namespace
}  // namespace furrow::test
