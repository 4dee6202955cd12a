/*
 * Plays clips, switches them through a controller and runs a tween in a small engine, stepping
 * whole frames and checking the resulting transforms. The fixture loads a "Gate" scene whose
 * Animation holds three clips and whose Animator picks one of two by a bool. The expected numbers
 * rest on 60 frames a second, so frames(30) is half a second. Two tests stand apart: one loads a
 * faulty scene, the other samples an easing curve without an engine.
 */
#include "app/ComponentCatalog.h"
#include "engine/core/SceneError.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Tween.h"
#include "tests/engine/core/CoreFixture.h"

namespace furrow::test {
namespace {

class AnimationTest : public CoreFixture {
protected:
    void SetUp() override {
        // The component types must be known before the scene is loaded, since its JSON refers to
        // them by name.
        registerEngineComponents(registry);
        scene("Gate", R"({"objects": [{"name": "Gate", "components": [
            {"type": "Animation", "clips": {
                "gateOpen": {"length": 1, "tracks": [{"path": "Leaf", "rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]},
                "gateClose": {"tracks": [{"path": "Leaf", "rotation": [[0, [0, 90, 0]], [0.5, [0, 0, 0]]]}]},
                "bob": {"length": 2, "wrap": "loop", "tracks": [{"position": [[0, [0, 0, 0]], [1, [0, 1, 0]], [2, [0, 0, 0]]]}]}
            }},
            {"type": "Animator", "parameter": "IsOpen", "clipWhenTrue": "gateOpen", "clipWhenFalse": "gateClose"}],
            "children": [{"name": "Leaf"}]}]})");
        engine->scenes().loadNow("Gate");
        frames(1);
    }
    Animation& anim() { return *path("Gate").getComponent<Animation>(); }
    float leafYaw() { return path("Gate/Leaf").transform().localEulerAngles().y; }
};

TEST_F(AnimationTest, AClipKeyFramesItsTrackAndStopsOnItsLastPose) {
    anim().play("gateOpen");
    frames(30);
    EXPECT_NEAR(leafYaw(), 45.0f, 0.1f);
    // That makes 70 frames for a clip of 60, so the gate must hold its last pose and not swing on
    // or jump back.
    frames(40);
    EXPECT_NEAR(leafYaw(), 90.0f, 1e-3f);
    EXPECT_FALSE(anim().isPlaying("gateOpen"));
    anim().play("gateClose");  // the other clip takes over
    frames(40);
    EXPECT_NEAR(leafYaw(), 0.0f, 1e-3f);
}

TEST_F(AnimationTest, SpeedZeroFreezesTheClipWhereItStands) {
    anim().play("gateOpen");
    frames(15);
    anim().setSpeed("gateOpen", 0.0f);
    const float frozen = leafYaw();
    frames(60);
    EXPECT_FLOAT_EQ(leafYaw(), frozen);
    EXPECT_TRUE(anim().isPlaying("gateOpen"));
    anim().play("gateOpen");  // playing again goes on from where it stood
    anim().setSpeed("gateOpen", 1.0f);
    frames(1);
    EXPECT_GT(leafYaw(), frozen);
    // One frame turns the leaf by 90 / 60 = 1.5 degrees. The bounds allow that step but reject a
    // restart from zero, which would be below the frozen 22.5.
    EXPECT_LT(leafYaw(), frozen + 3.0f);
}

TEST_F(AnimationTest, ALoopingClipStartsOver) {
    anim().play("bob");
    frames(150);  // 2.5 s: half a second into the second loop
    EXPECT_NEAR(path("Gate").transform().localPosition().y, 0.5f, 0.02f);
    EXPECT_TRUE(anim().isPlaying("bob"));
}

TEST_F(AnimationTest, TheControllerPlaysAClipOnlyWhenItsParameterChanges) {
    Animator& a = *path("Gate").getComponent<Animator>();
    // The parameter starts out false, so this is no change.
    a.setBool("IsOpen", false);  // already false: nothing plays
    EXPECT_FALSE(anim().isPlaying("gateClose"));
    a.setBool("IsOpen", true);
    EXPECT_TRUE(anim().isPlaying("gateOpen"));
    EXPECT_TRUE(a.getBool("IsOpen"));
    // The controller is bound to IsOpen, so a bool of another name must not alter it.
    a.setBool("Other", false);
    EXPECT_TRUE(a.getBool("IsOpen"));
}

TEST_F(AnimationTest, BadClipsAreRefusedWithTheirPlace) {
    scene("Bad", R"({"objects": [{"components": [{"type": "Animation", "clips": {
        "x": {"tracks": [{"rotation": [[1, [0, 0, 0]], [0.5, [0, 1, 0]]]}]}}}]}]})");
    try {
        engine->scenes().loadNow("Bad");
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        // The pointer leads to the time (0) of the second key (1): 0.5 comes after a key at 1.
        EXPECT_EQ(e.pointer(), "/objects/0/components/0/clips/x/tracks/0/rotation/1/0");
        EXPECT_EQ(e.reason(), "key times must not go backwards");
    }
}

TEST(Ease, OutBackOvershootsAndSettles) {
    EXPECT_FLOAT_EQ(ease(Ease::OutBack, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease(Ease::OutBack, 1.0f), 1.0f);
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease(Ease::OutBack, static_cast<float>(i) / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);  // the 1.70158 constant gives a 10 % overshoot
}

TEST_F(AnimationTest, ATweenMovesWorldYInItsTimeAndLeavesXAndZ) {
    GameObject& dialog = engine->world().createObject("Dialog");
    dialog.transform().setPosition({3, 5, 7});
    Tween& t = Tween::moveWorldY(dialog, -1.0f, 1.0f, Ease::OutBack);
    frames(30);
    EXPECT_LT(dialog.transform().position().y, 5.0f);
    // That makes 61 frames, one more than the tween's second, so rounding in the summed frame
    // times cannot leave it unfinished.
    frames(31);
    EXPECT_TRUE(t.finished());
    // Exact equality: the curve overshoots on the way, but the last frame must land on the target
    // itself.
    EXPECT_EQ(dialog.transform().position(), glm::vec3(3, -1, 7));
}

}  // namespace
}  // namespace furrow::test
