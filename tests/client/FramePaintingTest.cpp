#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/ScreenCapture.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MarkStrip.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Gui.h"
#include "tests/client/ClientFixture.h"

namespace furrow {
namespace {

// Draws the steering wheel's texture through the immediate GUI, turned by `angle`.
class WheelPainter : public Component {
public:
    float angle = 0.0f;
    void onGUI(Gui& gui) override {
        gui.setDepth(2);
        gui.rotateAroundPivot(angle, {100, 100});
        gui.drawTexture({20, 20, 160, 160}, TextureRef{"steering_wheel"});
    }
};

bool yellow(glm::vec3 c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.35f; }

class FramePaintingTest : public test::ClientFixture {
protected:
    FramePaintingTest() : ClientFixture(false, 400, 240) { registry.add<WheelPainter>("WheelPainter"); }
    test::Picture shoot() {
        const auto file = dir / ("frame" + std::to_string(++shots_) + ".png");
        const std::string problem = engine->get<ScreenCapture>().capture(file, 1);
        if (!problem.empty()) throw std::runtime_error(problem);
        return test::Picture::load(file);
    }
    int shots_ = 0;
};

TEST_F(FramePaintingTest, TheGuiTurnsTheWheelClockwiseAboutItsCentre) {
    scene("Wheel", R"({"objects": [{"name": "Wheel", "components": [{"type": "WheelPainter"}]}]})");
    load("Wheel");
    frames(1);
    // Pixels: the wheel spans 20..180; its marker sits at the top of the rim.
    const test::Picture upright = shoot();
    EXPECT_GT(upright.share(0.2f, 0.1f, 0.3f, 0.2f, yellow), 0.2f) << "the marker at the top";
    path("Wheel").getComponent<WheelPainter>()->angle = 90.0f;
    frames(1);
    const test::Picture turned = shoot();
    EXPECT_LT(turned.share(0.2f, 0.1f, 0.3f, 0.2f, yellow), 0.02f);
    EXPECT_GT(turned.share(0.39f, 0.35f, 0.46f, 0.48f, yellow), 0.2f)
        << "a quarter turn clockwise puts it on the right";
}

// Thousands of objects that each hold a tiny mesh built at run time (skid marks) are baked into
// one buffer by material and cost a draw call or two, not one each.
TEST_F(FramePaintingTest, RunTimeMeshesAreBakedIntoBatches) {
    scene("Marks",
          R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 30, -10], "rotation": [70, 0, 0],
                                    "components": [{"type": "Camera", "drawSky": false, "backgroundColor": "#000000"}]}]})");
    load("Marks");
    auto quad = [](float x, float z) {
        auto m = std::make_shared<Mesh>();
        m->setVertices({{x + 0.25f, 0, z}, {x - 0.25f, 0, z}, {x - 0.25f, 0, z + 0.5f}, {x + 0.25f, 0, z + 0.5f}});
        m->setTriangles({0, 1, 2, 2, 3, 0});
        m->recalculateNormals();
        return m;
    };
    std::vector<GameObject*> marks;
    for (int i = 0; i < 2000; ++i) {
        GameObject& o = engine->world().createObject("Mark is here");
        o.addComponent<MeshFilter>().setMesh(
            quad(static_cast<float>(i % 50) * 0.5f - 12.0f, static_cast<float>(i / 50) * 0.5f));
        o.addComponent<MeshRenderer>().material.color = {1, 1, 1, 1};
        marks.push_back(&o);
    }
    frames(5);
    const Renderer::Stats& stats = engine->get<Renderer>().stats();
    EXPECT_EQ(stats.bakedObjects, 2000u);
    EXPECT_EQ(stats.liveObjects, 0u);
    EXPECT_LE(stats.drawCalls, 4) << "sky off: the batch in the shadow map and on screen";
    const float lit = shoot().share(0.1f, 0.1f, 0.9f, 0.9f, [](glm::vec3 c) { return c.r > 0.5f; });
    EXPECT_GT(lit, 0.2f) << "the baked marks are drawn";

    // Hiding marks takes them out of the picture; moving one brings it back to the live list.
    for (size_t i = 0; i < marks.size(); ++i)
        if (i % 2 == 0) marks[i]->setActive(false);
    frames(1);
    EXPECT_EQ(engine->get<Renderer>().stats().bakedObjects, 1000u);
    const float half = shoot().share(0.1f, 0.1f, 0.9f, 0.9f, [](glm::vec3 c) { return c.r > 0.5f; });
    EXPECT_LT(half, lit * 0.75f);
    marks[1]->transform().setLocalPosition({0, 5, 0});
    frames(2);
    EXPECT_EQ(engine->get<Renderer>().stats().liveObjects + engine->get<Renderer>().stats().bakedObjects, 1000u);
    EXPECT_GE(engine->get<Renderer>().stats().liveObjects, 1u) << "the moved mark is being watched again";
}

// A strip of marks is drawn in a call or two however many quads it holds, and each quad it
// takes afterwards shows in the next frame.
TEST_F(FramePaintingTest, MarkStripsAreDrawnInAFewCalls) {
    scene("Marks",
          R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 30, -10], "rotation": [70, 0, 0],
                                    "components": [{"type": "Camera", "drawSky": false, "backgroundColor": "#000000"}]}]})");
    load("Marks");
    auto& strip = engine->world().createObject("Mark is here").addComponent<MarkStrip>();
    strip.material.color = {1, 0, 0, 1};
    auto quad = [](float x, float z) {
        return MarkStrip::Quad{glm::vec3(x + 0.25f, 0, z), glm::vec3(x - 0.25f, 0, z),
                               glm::vec3(x - 0.25f, 0, z + 0.5f), glm::vec3(x + 0.25f, 0, z + 0.5f)};
    };
    for (int i = 0; i < 1000; ++i)
        strip.add(quad(static_cast<float>(i % 50) * 0.5f - 12.0f, static_cast<float>(i / 50) * 0.5f));
    frames(2);
    EXPECT_EQ(engine->get<Renderer>().stats().marks, 1000u);
    EXPECT_LE(engine->get<Renderer>().stats().drawCalls, 2) << "sky off: the strip and the picture onto the window";
    const float half = shoot().share(0.1f, 0.1f, 0.9f, 0.9f, [](glm::vec3 c) { return c.r > 0.5f; });
    EXPECT_GT(half, 0.1f) << "the marks are drawn";
    for (int i = 1000; i < 2000; ++i)
        strip.add(quad(static_cast<float>(i % 50) * 0.5f - 12.0f, static_cast<float>(i / 50) * 0.5f));
    frames(1);
    EXPECT_EQ(engine->get<Renderer>().stats().marks, 2000u);
    EXPECT_GT(shoot().share(0.1f, 0.1f, 0.9f, 0.9f, [](glm::vec3 c) { return c.r > 0.5f; }), half * 1.3f)
        << "the new marks show";
}

// The renderer draws the scene at the screen's fixed scale while one is set, and adapts it again
// once it is taken away.
TEST_F(FramePaintingTest, TheRenderScaleFollowsTheScreensSetting) {
    scene("Empty", R"({"objects": [{"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    load("Empty");
    frames(1);
    EXPECT_FALSE(engine->get<Renderer>().renderScale().fixed());
    engine->screen().renderScale = 0.5f;
    frames(1);
    EXPECT_TRUE(engine->get<Renderer>().renderScale().fixed());
    EXPECT_EQ(engine->get<Renderer>().stats().renderScale, 0.5f);
    engine->screen().renderScale.reset();
    frames(1);
    EXPECT_FALSE(engine->get<Renderer>().renderScale().fixed());
}

// A straight run of marks is drawn as a few long quads, each up to the longest a weld may make;
// a curve keeps as many as its shape needs. The strip itself keeps every quad.
TEST_F(FramePaintingTest, StraightRunsOfMarksAreWeldedForDrawing) {
    scene("Marks",
          R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 30, -10], "rotation": [70, 0, 0],
                                    "components": [{"type": "Camera", "drawSky": false, "backgroundColor": "#000000"}]}]})");
    load("Marks");
    auto& strip = engine->world().createObject("Mark is here").addComponent<MarkStrip>();
    glm::vec3 left(-0.15f, 0, 0), right(0.15f, 0, 0);
    auto lay = [&](glm::vec3 ahead) {
        strip.add({right, left, left + ahead, right + ahead});
        left += ahead;
        right += ahead;
    };
    for (int i = 0; i < 100; ++i) lay({0, 0, 0.1f});  // 10 m straight on
    frames(1);
    EXPECT_EQ(engine->get<Renderer>().stats().marks, 100u);
    EXPECT_EQ(engine->get<Renderer>().stats().marksDrawn, 3u) << "10 m in quads of at most 4 m";
    EXPECT_EQ(strip.size(), 100u);
    for (int i = 0; i < 20; ++i) lay({0.05f * static_cast<float>(i % 2 ? 1 : -1), 0, 0.1f});  // a zigzag: no welds
    frames(1);
    EXPECT_GE(engine->get<Renderer>().stats().marksDrawn, 3u + 19u);
}

// Objects sharing a library mesh and a material are drawn as one instanced call.
TEST_F(FramePaintingTest, SharedMeshesAreInstanced) {
    std::string plants;
    for (int i = 0; i < 300; ++i)
        plants +=
            std::string(i ? "," : "") + R"({"name": "P", "position": [)" + std::to_string(i % 20 - 10) + ", 0, " +
            std::to_string(i / 20) +
            R"(], "components": [{"type": "MeshFilter", "mesh": "rock"}, {"type": "MeshRenderer", "material": "#e6b449"}]})";
    scene("Field",
          R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 8, -12], "rotation": [25, 0, 0],
                                    "components": [{"type": "Camera"}]},)" +
              plants + "]}");
    load("Field");
    frames(2);
    const Renderer::Stats& stats = engine->get<Renderer>().stats();
    EXPECT_EQ(stats.instances, 300u);
    EXPECT_LE(stats.drawCalls, 5) << "sky dome and sun, the shadow map, the picture onto the window and one draw for "
                                     "all rocks";
    EXPECT_GT(shoot().share(0.3f, 0.4f, 0.7f, 0.8f, [](glm::vec3 c) { return c.r > c.b * 1.5f && c.r > 0.4f; }), 0.1f);
}

// Far plants and trees are drawn with their simpler stand-in, and cast shadows with it: a wheat
// tuft's shadow ends a little past where its stand-in begins, a tree's shows as far as the map.
TEST_F(FramePaintingTest, FarPlantsAndTreesUseTheirStandIn) {
    const struct {
        const char* mesh;
        size_t farShadows;
    } cases[] = {{"wheat", 0}, {"tree", 1}, {"pine", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesh);
        const std::string mesh = c.mesh;
        scene(
            "Field",
            R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 2, -5], "components": [{"type": "Camera"}]},
            {"name": "Near", "position": [0, 0, 5], "components": [{"type": "MeshFilter", "mesh": ")" +
                mesh + R"("}, {"type": "MeshRenderer"}]},
            {"name": "Far", "position": [0, 0, 55], "components": [{"type": "MeshFilter", "mesh": ")" +
                mesh + R"("}, {"type": "MeshRenderer"}]}]})");
        load("Field");
        frames(2);
        const Renderer::Stats& stats = engine->get<Renderer>().stats();
        const size_t near = MeshLibrary::get(mesh)->triangles().size() / 3,
                     far = MeshLibrary::get(mesh + "_far")->triangles().size() / 3;
        ASSERT_LT(far * 4, near * 3) << "the stand-in is simpler";
        // On screen one near mesh and one far stand-in; in the shadow map the stand-in for the near
        // one, and for the far one where its shadow still shows.
        ASSERT_TRUE(stats.shadowsDrawn) << "a new scene's second frame opens with the shadows its first asked for";
        EXPECT_EQ(stats.triangles, near + (2 + c.farShadows) * far);
    }
}

// The shadow map is drawn again only when something that casts a shadow moved far enough.
TEST_F(FramePaintingTest, ShadowsAreRedrawnOnlyWhenACasterMoves) {
    scene(
        "Field",
        R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 2, -5], "components": [{"type": "Camera"}]},
        {"name": "Box", "position": [0, 0, 5], "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer"}]}]})");
    load("Field");
    auto drawn = [&] { return engine->get<Renderer>().stats().shadowsDrawn; };
    frames(2);
    ASSERT_TRUE(drawn()) << "the first frame's shadows, drawn as the second opens";
    frames(1);
    EXPECT_FALSE(drawn()) << "nothing moved";
    GameObject& box = *engine->world().findPath("Box");
    box.transform().setLocalPosition({0, 0, 5.0f + Renderer::kShadowMoved * 0.5f});
    frames(2);
    EXPECT_FALSE(drawn()) << "a small move keeps the shadows";
    box.transform().setLocalPosition({0, 0, 5.0f + Renderer::kShadowMoved * 2.0f});
    frames(1);
    EXPECT_FALSE(drawn()) << "the frame that sees the move is shown before its shadows are drawn";
    frames(1);
    EXPECT_TRUE(drawn());
    frames(1);
    EXPECT_FALSE(drawn());
    box.setActive(false);
    frames(2);
    EXPECT_TRUE(drawn()) << "a caster that went away takes its shadow along";
}

// Of the casters, only those that move are drawn into the shadow map each frame, and one that
// has stood still a while goes back among those that stand still when their map is drawn again.
TEST_F(FramePaintingTest, OnlyTheCastersThatMoveAreDrawnIntoTheShadowMapEachFrame) {
    std::string trees;
    for (int i = 0; i < 10; ++i)
        trees += R"(, {"name": "Tree", "position": [)" + std::to_string(2 * i - 10) +
                 R"(, 0, 12], "components": [{"type": "MeshFilter", "mesh": "pine"}, {"type": "MeshRenderer"}]})";
    auto box = [](const std::string& name, bool active) {
        return R"(, {"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "position": [0, 0, 5], "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer"}]})";
    };
    scene(
        "Yard",
        R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 3, -6], "components": [{"type": "Camera"}]})" +
            trees + box("Cart", true) + box("Barrow", false) + "]}");
    load("Yard");
    frames(2);
    const Renderer::Stats& stats = engine->get<Renderer>().stats();
    const size_t boxTriangles = MeshLibrary::get("box")->triangles().size() / 3;
    const size_t everything = stats.shadowTriangles;
    ASSERT_GT(everything, 10 * boxTriangles) << "the first frame's map holds every caster";
    auto drive = [&](const char* name, int steps) {
        std::vector<size_t> drawn;
        for (int i = 1; i <= steps; ++i) {
            engine->world().findPath(name)->transform().setLocalPosition({0.3f * static_cast<float>(i), 0, 5});
            frames(1);
            drawn.push_back(stats.shadowTriangles);
        }
        return drawn;
    };
    std::vector<size_t> cart = drive("Cart", 4);
    EXPECT_EQ(cart[1], everything) << "the map without the cart that began to move, and the cart over it";
    EXPECT_EQ(cart[2], boxTriangles) << "from then on the cart alone";
    EXPECT_EQ(cart[3], boxTriangles);
    frames(static_cast<int>(Renderer::kSettleFrames) + 2);
    engine->world().findPath("Barrow")->setActive(true);
    frames(2);
    EXPECT_EQ(stats.shadowTriangles, everything + boxTriangles)
        << "a new caster: the still map drawn again, the cart in it";
    std::vector<size_t> barrow = drive("Barrow", 4);
    EXPECT_EQ(barrow[3], boxTriangles) << "the cart stands still again: the barrow alone";
}

// What stands still is drawn into the shadow map once; a caster that keeps moving (or shrinks, as
// worked wheat lies lower) is drawn over a copy of that. The picture is the one a fresh scene with
// everything in its place gives.
TEST_F(FramePaintingTest, AMovingCastersShadowIsWhereAFreshSceneHasIt) {
    struct Pose {
        float z, height;
    };
    auto field = [](Pose pole, bool shadows) {
        auto object = [&](const std::string& name, const std::string& mesh, const std::string& where) {
            return R"(, {"name": ")" + name + R"(", )" + where +
                   R"(, "components": [{"type": "MeshFilter", "mesh": ")" + mesh +
                   R"("}, {"type": "MeshRenderer", "castShadows": )" + (shadows ? "true" : "false") + "}]}";
        };
        return R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 14, -4], "rotation": [65, 0, 0],
                                "components": [{"type": "Camera"}]})" +
               object("Ground", "plane", R"("scale": [60, 1, 60])") +
               object("Tree", "pine", R"("position": [-3, 0, 5])") +
               object("Pole", "box",
                      R"("position": [3, 0, )" + std::to_string(pole.z) + R"(], "scale": [1, )" +
                          std::to_string(pole.height) + ", 1]") +
               "]}";
    };
    auto picture = [&](const std::string& name, const std::string& text) {
        scene(name, text);
        load(name);
        frames(2);
        return shoot();
    };
    const struct {
        const char* what;
        Pose start, end;
    } cases[] = {{"driven", {1.0f, 4.0f}, {9.0f, 4.0f}}, {"shrunk", {9.0f, 5.0f}, {9.0f, 2.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::Picture fresh = picture("Fresh", field(c.end, true));
        const test::Picture unshadowed = picture("Unshadowed", field(c.end, false));
        const test::Picture start = picture("Moved", field(c.start, true));
        for (int step = 1; step <= 4; ++step) {
            const float t = static_cast<float>(step) / 4.0f;
            GameObject& pole = *engine->world().findPath("Pole");
            pole.transform().setLocalPosition({3, 0, glm::mix(c.start.z, c.end.z, t)});
            pole.transform().setLocalScale({1, glm::mix(c.start.height, c.end.height, t), 1});
            frames(1);
        }
        const test::Picture moved = shoot();
        auto differing = [&](const test::Picture& a) {
            size_t n = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) n += glm::length(a.at(x, y) - fresh.at(x, y)) > 0.02f;
            return static_cast<float>(n) / static_cast<float>(a.width * a.height);
        };
        ASSERT_GT(differing(unshadowed), 0.001f) << "the tree and the pole cast shadows on the ground";
        ASSERT_GT(differing(start), 0.002f) << "the pole and its shadow start otherwise";
        EXPECT_LT(differing(moved), 0.0002f) << "the pole's shadow followed it, and the tree's stayed";
    }
}

// Programs are compiled when a frame first draws with them: the sun's when it comes into view,
// the flat untextured one for the plain ground, the cut-out one for the first see-through texture,
// the shadow map's once a picture is shown.
TEST_F(FramePaintingTest, ProgramsAreCompiledWhenFirstDrawnWith) {
    auto field = [](const std::string& sun, const std::string& boxTexture) {
        return R"({"objects": [{"name": "Sun", "components": [{"type": "Environment", "sunDirection": )" + sun + R"(}]},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 2, -5], "components": [{"type": "Camera"}]},
            {"name": "Ground", "scale": [40, 1, 40], "components": [{"type": "MeshFilter", "mesh": "plane"}, {"type": "MeshRenderer"}]},
            {"name": "Box", "position": [0, 0, 5], "components": [{"type": "MeshFilter", "mesh": "box"},
                {"type": "MeshRenderer", "material": {"texture": ")" +
               boxTexture + R"("}}]}]})";
    };
    const Renderer& renderer = engine->get<Renderer>();
    auto compiled = [&] {
        std::vector<std::string> names = renderer.compiledPrograms();
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    scene("Behind", field("[0, 0.3, -1]", "planks"));
    load("Behind");
    frames(1);
    EXPECT_EQ(compiled(), (Names{"flat untextured", "scene", "sky"}))
        << "the sun behind the eye, nothing see-through, no shadows yet, drawn straight";
    frames(1);
    EXPECT_EQ(compiled(), (Names{"depth", "flat untextured", "present", "scene", "sky"}))
        << "shadows, and the pass for a smaller render scale";
    scene("Ahead", field("[0, 0.3, 1]", "icon_play"));
    load("Ahead");
    frames(1);
    EXPECT_EQ(compiled(), (Names{"cutout", "depth", "flat untextured", "present", "scene", "sky", "sun"}));
}

// A frame drawn with programs compiled as it goes is the frame drawn with all of them ready.
TEST_F(FramePaintingTest, AFrameDrawsTheSameWhetherItsProgramsAreNewOrNot) {
    auto farm = [](bool sign) {
        return std::string(
                   R"({"objects": [{"name": "Sun", "components": [{"type": "Environment", "sunDirection": [0.3, 0.15, 1]}]},
            {"name": "Camera", "tag": "MainCamera", "position": [0, 3, -6], "rotation": [5, 0, 0], "components": [{"type": "Camera"}]},
            {"name": "Ground", "scale": [40, 1, 40], "components": [{"type": "MeshFilter", "mesh": "plane"},
                {"type": "MeshRenderer", "material": {"texture": "grass", "tiling": [8, 8]}}]},
            {"name": "Pine", "position": [-2, 0, 6], "components": [{"type": "MeshFilter", "mesh": "pine"}, {"type": "MeshRenderer"}]},)") +
               (sign
                    ? R"({"name": "Sign", "position": [1.5, 0, 2], "scale": [2, 2, 0.2], "components": [{"type": "MeshFilter", "mesh": "box"},
                          {"type": "MeshRenderer", "material": {"texture": "icon_play"}, "castShadows": false}]},)"
                    : "") +
               R"({"name": "Wheel", "components": [{"type": "WheelPainter"}]}]})";
    };
    scene("Farm", farm(true));
    scene("Bare", farm(false));
    scene("Other",
          R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 2, 6], "rotation": [0, 180, 0],
                                    "components": [{"type": "Camera"}]}]})");
    load("Farm");
    frames(1);
    const test::Picture first = shoot();
    frames(2);
    const test::Picture fresh = shoot();
    ASSERT_EQ(engine->get<Renderer>().compiledPrograms().size(), 8u)
        << "the frame draws with every program: "
        << ::testing::PrintToString(engine->get<Renderer>().compiledPrograms());
    load("Other");
    frames(2);
    load("Bare");
    frames(3);
    const test::Picture bare = shoot();
    load("Farm");
    frames(1);
    const test::Picture again = shoot();
    frames(2);
    const test::Picture ready = shoot();
    EXPECT_EQ(first.rgb, again.rgb);
    EXPECT_EQ(fresh.rgb, ready.rgb);
    size_t sign = 0;
    for (int y = 0; y < bare.height; ++y)
        for (int x = 0; x < bare.width; ++x) sign += glm::length(bare.at(x, y) - fresh.at(x, y)) > 0.1f;
    EXPECT_GT(sign, 100u) << "the see-through sign is drawn";
}

// At full scale the scene is drawn straight into the window; the window then shows what a
// capture, drawn through a picture stretched over a target, shows. Below full scale, or kept to
// it, it is drawn through the picture.
TEST_F(FramePaintingTest, AFrameDrawnStraightIntoTheWindowIsTheCapturedFrame) {
    scene("Farm",
          R"({"objects": [{"name": "Sun", "components": [{"type": "Environment", "sunDirection": [0.3, 0.15, 1]}]},
        {"name": "Camera", "tag": "MainCamera", "position": [0, 3, -6], "rotation": [5, 0, 0], "components": [{"type": "Camera"}]},
        {"name": "Ground", "scale": [40, 1, 40], "components": [{"type": "MeshFilter", "mesh": "plane"},
            {"type": "MeshRenderer", "material": {"texture": "grass", "tiling": [8, 8]}}]},
        {"name": "Pine", "position": [-2, 0, 6], "components": [{"type": "MeshFilter", "mesh": "pine"}, {"type": "MeshRenderer"}]},
        {"name": "Sign", "position": [1.5, 0, 2], "scale": [2, 2, 0.2], "components": [{"type": "MeshFilter", "mesh": "box"},
            {"type": "MeshRenderer", "material": {"texture": "icon_play", "color": "#ffffffc0"}}]},
        {"name": "Wheel", "components": [{"type": "WheelPainter"}]}]})");
    load("Farm");
    frames(3);
    auto shown = [&] {
        float dt = 0.0f;
        driver->nextFrame(dt);
        engine->frame(1.0f / 60.0f);
        test::Picture window;
        window.width = engine->screen().width;
        window.height = engine->screen().height;
        std::vector<std::uint8_t> rgba(static_cast<size_t>(window.width * window.height) * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        driver->present();
        for (int y = window.height - 1; y >= 0; --y)
            for (int x = 0; x < window.width; ++x) {
                const std::uint8_t* p =
                    &rgba[(static_cast<size_t>(y) * static_cast<size_t>(window.width) + static_cast<size_t>(x)) * 4];
                window.rgb.insert(window.rgb.end(), p, p + 3);
                EXPECT_EQ(p[3], 255) << "opaque at " << x << ", " << y;
                if (p[3] != 255) return window;
            }
        return window;
    };
    const test::Picture window = shown();
    ASSERT_TRUE(engine->get<Renderer>().stats().straight);
    const test::Picture shot = shoot();
    ASSERT_EQ(window.width, shot.width);
    ASSERT_EQ(window.height, shot.height);
    // The stretch samples each texel at its centre only as near as the rasteriser's arithmetic
    // goes: a few channels come out one step apart.
    size_t apart = 0;
    for (size_t i = 0; i < window.rgb.size(); ++i) {
        const int d = std::abs(static_cast<int>(window.rgb[i]) - static_cast<int>(shot.rgb[i]));
        EXPECT_LE(d, 1) << "pixel " << i / 3;
        apart += d > 0;
        if (d > 1) break;
    }
    EXPECT_LT(apart, window.rgb.size() / 2000);
    engine->get<Renderer>().allowStraight(false);
    shown();
    EXPECT_FALSE(engine->get<Renderer>().stats().straight) << "full scale, but kept to the picture";
    engine->get<Renderer>().allowStraight(true);
    engine->screen().renderScale = 0.5f;
    shown();
    EXPECT_FALSE(engine->get<Renderer>().stats().straight);
}

// A program that does not build says which it is and why, when it is first used.
TEST_F(FramePaintingTest, AProgramThatDoesNotBuildIsNamedWhenFirstUsed) {
    const std::string vertex = "out vec2 vUV;\nvoid main() { vUV = vec2(0.0); gl_Position = vec4(0.0); }\n";
    const std::string fragment = "in vec2 vUV;\nout vec4 c;\nvoid main() { c = vec4(vUV, 0.0, 1.0); }\n";
    struct Case {
        std::string vertex, fragment, error;
    };
    const Case cases[] = {
        {"void main() { gl_Position = nothing; }\n", fragment, "shader broken (vertex) does not compile: "},
        {vertex, "out vec4 c;\nvoid main() { c = vec4(1.0) * }\n", "shader broken (fragment) does not compile: "},
        {vertex, "out vec4 c;\nvec4 shade();\nvoid main() { c = shade(); }\n", "shader broken does not link: "},
    };
    for (const Case& c : cases) {
        GlProgram program("broken", c.vertex, c.fragment);
        EXPECT_FALSE(program.compiled()) << c.error;
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                program.use();
                ADD_FAILURE() << "no error for " << c.error;
            } catch (const ShaderError& e) {
                const std::string what = e.what();
                EXPECT_EQ(what.substr(0, c.error.size()), c.error);
                EXPECT_GT(what.size(), c.error.size()) << "the driver's log follows";
            }
        }
    }
    GlProgram good("good", vertex, fragment);
    EXPECT_FALSE(good.compiled());
    EXPECT_GE(good.uniform("nothing"), -1);
    EXPECT_TRUE(good.compiled()) << "looking up a uniform compiles it too";
}

// A face that lies in its mesh's own plane (the ground) is lit once a vertex from its model; it
// must look as the same face does lit from its pixels (the top of a thin box), shadows included,
// however the plane is turned, stretched or mirrored.
TEST_F(FramePaintingTest, AFlatFaceIsLitAndShadowedAsAnyOtherFace) {
    struct Case {
        const char* name;
        const char* rotation;  // of the ground, degrees
        float scaleX;          // negative mirrors it
    };
    const Case cases[] = {{"level", "[0, 0, 0]", 60.0f},
                          {"tilted and stretched", "[-12, 30, 8]", 25.0f},
                          {"mirrored", "[0, 0, 0]", -60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = [&](bool box, bool shadows) {
            auto object = [&](const std::string& name, const std::string& mesh, const std::string& where, bool casts) {
                return R"(, {"name": ")" + name + R"(", )" + where +
                       R"(, "components": [{"type": "MeshFilter", "mesh": ")" + mesh +
                       R"("}, {"type": "MeshRenderer", "material": "#b0c890", "castShadows": )" +
                       (casts ? "true" : "false") + "}]}";
            };
            // The box's top face is where the plane lies: 1 mm thick, its middle 0.5 mm under it.
            const std::string scale = std::to_string(c.scaleX) + (box ? ", 0.001, 60]" : ", 1, 60]");
            const std::string ground = box ? R"("position": [0, -0.0005, 0], "rotation": )" : R"("rotation": )";
            return R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 14, -4], "rotation": [65, 0, 0],
                                    "components": [{"type": "Camera"}]})" +
                   object("Ground", box ? "box" : "plane", ground + c.rotation + R"(, "scale": [)" + scale, false) +
                   object("Tree", "pine", R"("position": [-3, 0, 5])", shadows) +
                   object("Pole", "box", R"("position": [3, 0, 7], "scale": [1, 4, 1])", shadows) + "]}";
        };
        auto picture = [&](const std::string& name, const std::string& text) {
            scene(name, text);
            load(name);
            frames(2);
            return shoot();
        };
        const test::Picture plane = picture("Plane", field(false, true));
        const test::Picture box = picture("Box", field(true, true));
        const test::Picture unshadowed = picture("Unshadowed", field(false, false));
        auto differing = [&](const test::Picture& a, float by) {
            size_t n = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) n += glm::length(a.at(x, y) - plane.at(x, y)) > by;
            return static_cast<float>(n) / static_cast<float>(a.width * a.height);
        };
        ASSERT_GT(differing(unshadowed, 0.02f), 0.001f) << "the tree and the pole cast shadows on the plane";
        EXPECT_LT(differing(box, 0.02f), 0.002f) << "the plane is lit and shadowed as the box's top";
    }
}

// An untextured material is drawn by programs that sample nothing; it looks as the same colour
// over plain white does, lit from its pixels or once a vertex (the ground), in sun and shadow.
TEST_F(FramePaintingTest, AnUntexturedMaterialLooksAsItsColourOverPlainWhite) {
    auto field = [](const std::string& material) {
        auto object = [&](const std::string& name, const std::string& mesh, const std::string& where) {
            return R"(, {"name": ")" + name + R"(", )" + where +
                   R"(, "components": [{"type": "MeshFilter", "mesh": ")" + mesh +
                   R"("}, {"type": "MeshRenderer", "material": )" + material + "}]}";
        };
        return R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 6, -6], "rotation": [35, 0, 0],
                                "components": [{"type": "Camera"}]})" +
               object("Ground", "plane", R"("scale": [60, 1, 60])") +
               object("Pole", "box", R"("position": [1, 0, 4], "scale": [1, 3, 1])") + "]}";
    };
    auto picture = [&](const std::string& name, const std::string& text) {
        scene(name, text);
        load(name);
        frames(2);
        return shoot();
    };
    const test::Picture plain = picture("Plain", field(R"("#b0c890")"));
    const test::Picture white = picture("White", field(R"({"color": "#b0c890", "texture": "white"})"));
    const test::Picture other = picture("Other", field(R"("#c0b890")"));
    auto differing = [&](const test::Picture& a) {
        size_t n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) n += glm::length(a.at(x, y) - plain.at(x, y)) > 0.01f;
        return static_cast<float>(n) / static_cast<float>(a.width * a.height);
    };
    ASSERT_GT(differing(other), 0.5f) << "another colour shows";
    EXPECT_LT(differing(white), 0.0005f);
    const std::vector<std::string> programs = engine->get<Renderer>().compiledPrograms();
    for (const char* name : {"scene untextured", "flat untextured", "scene", "flat"})
        EXPECT_NE(std::find(programs.begin(), programs.end(), name), programs.end()) << name;
}

}  // namespace
}  // namespace furrow
