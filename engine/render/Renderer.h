#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/ScreenCapture.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/FrameFence.h"
#include "engine/render/GlHandle.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuGeometry.h"
#include "engine/render/InstanceGroups.h"
#include "engine/render/MarkBatches.h"
#include "engine/render/MaterialTable.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter2D.h"
#include "engine/render/RenderScale.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyDome.h"
#include "engine/render/TextureCache.h"

namespace furrow {

class Camera;
class Engine;
class Environment;
class Fonts;
class Mesh;
class RenderRegistry;
class Window;

// Draws the scene through the active camera into an off-screen picture at the render scale's
// share of the window: the sky dome, shadow-mapped sunlight with hemisphere ambient and
// distance fog, library meshes instanced by mesh and material (nearest first, so hidden pixels
// are not shaded), run-time meshes batched in world space. Light is worked out linear and
// written encoded for the screen (sRGB) by the shaders themselves, so any framebuffer serves. The
// picture is stretched onto the window (at full scale the scene is drawn into the window itself),
// and the GUI pass's list is painted over it at full resolution. The shadow map is drawn
// again only when the sun, its square or a shadow caster moved, a frame behind the picture: once
// the picture is shown, as the next frame opens. A caster that has moved is from then on drawn
// over a copy of what stands still, until it has stood still a while. Programs are compiled when
// first drawn with. It also captures the last frame, re-drawn off-screen at a multiple of the
// screen size, into a PNG.
class Renderer : public EngineSystem, public ScreenCapture, public Overlay {
public:
    struct Stats {
        int drawCalls = 0;
        size_t instances = 0;
        size_t liveObjects = 0;
        size_t bakedObjects = 0;
        size_t batches = 0;
        size_t bakedTriangles = 0;
        size_t marks = 0;
        size_t marksDrawn = 0;       // quads, once straight runs of marks are welded
        size_t triangles = 0;        // drawn this frame, the shadow map's included
        size_t shadowTriangles = 0;  // drawn into the shadow map this frame
        bool shadowsDrawn = false;
        // The scene was drawn straight into the window, with no picture stretched over it.
        bool straight = false;
        float renderScale = 1.0f;
    };
    // A caster that moved less than this since the shadow map was drawn leaves it as it is.
    static constexpr float kShadowMoved = 0.1f;
    // Frames a caster that moved stands still (a second at 60 Hz) before it goes back among the
    // still ones.
    static constexpr std::uint64_t kSettleFrames = 60;

    Renderer(Engine& engine, Window& window, RenderRegistry& registry, Fonts& fonts);
    ~Renderer() override;

    // The shadow map the last frame asked for, drawn now that its picture is on its way.
    void openFrame() override;
    void render() override;
    void paint(const Build& build) override;
    using ScreenCapture::capture;
    std::string capture(const std::filesystem::path& file, int scale, NewFile::Use use) override;
    const Stats& stats() const { return stats_; }
    // The names of the programs compiled so far.
    std::vector<std::string> compiledPrograms() const;
    // The scale follows the screen's renderScale: fixed while that is set, else adapting.
    const RenderScale& renderScale() const { return scale_; }
    // Whether a frame at full scale may go straight into the window. Off, every frame is drawn
    // into the picture and stretched over the window, as the frame bench's floor is.
    void allowStraight(bool allowed) { straightAllowed_ = allowed; }

private:
    struct LibraryMesh {
        GpuGeometry gpu;
        glm::vec3 centre{0.0f};
        glm::vec3 halfExtent{0.0f};
        float radius = 0.0f;
        // The simpler stand-in for far away and for the shadow map, if the mesh has one.
        LibraryMesh* far = nullptr;
        float farDistance = 0.0f;
        float farShadowDistance = 0.0f;
        InstanceGroups::Faces faces;
    };
    // What one frame draws with, so that a capture can draw the same frame again.
    struct View {
        bool camera = false;
        bool sky = true;
        // As seen on the screen (sRGB), as the frame is cleared to it.
        glm::vec4 background{0.0f};
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f};
        glm::vec3 sunColor{1.0f};
        glm::vec3 ambientSky{0.5f}, ambientGround{0.3f};
        SkyDome::Look skyLook;
        float fogDensity = 0.0f;
    };

    void prepare();
    void setView(const Environment& env, float aspect);
    void collect();
    // How the shadow casters among the live entries moved since the shadow map was drawn; if at
    // all, notes where all are now.
    enum class Moved { None, Movers, StillOnes };
    Moved castersMoved();
    // A caster that moved: it is drawn apart from the still map from now on. StillOnes when the
    // still map holds it (or cannot leave it out), so it must be drawn again.
    Moved noteMover(RenderRegistry::Entry& e);
    // Casters that have stood still a while go back among the still ones, as their map is drawn again.
    void settleMovers();
    LibraryMesh& library(const Mesh& mesh, const std::string& name);
    void drawPendingShadows();
    // The still casters' map when `still`, then the shown map as a copy of it with the movers on top.
    void drawShadows(bool still);
    void drawCasters(bool movers);
    // The scene into `picture` at `pictureSize`.
    void drawFrame(OffscreenTarget& picture, glm::ivec2 pictureSize);
    // The scene into the bound framebuffer, over its viewport.
    void drawScene();
    void readyPresent();
    void present(const OffscreenTarget& picture, glm::ivec2 size);
    // The whole last frame's time, fed to the render scale.
    void timeFrame();
    // One draw of the frame: an instance group or a run-time range.
    struct Draw {
        const InstanceGroups::Group* group = nullptr;
        const MeshBatcher::Range* range = nullptr;
        int materialId = 0;
        float extent = 0.0f;
        const MarkBatches::Chunk* marks = nullptr;
    };
    std::vector<Draw> drawsFor(bool transparent) const;
    void frameUniforms(GlProgram& program);
    void drawGeometry(bool transparent);
    // The scene program for the draw, in use, given this frame's uniforms the first time the
    // frame draws with it.
    GlProgram& sceneProgram(const Draw& d);
    shaders::SceneVariant variantOf(const Draw& d) const;
    void bindMaterial(GlProgram& program, int materialId);
    bool cutsOut(int materialId) const;
    glm::vec2 screenUnits() const;

    Engine& engine_;
    Window& window_;
    RenderRegistry& registry_;
    FrameFence fence_;
    TextureCache textures_;
    MaterialTable materials_;
    // One program for each way the scene's surfaces are drawn (kSceneWays in the .cpp).
    struct SceneProgram {
        GlProgram program;
        // Whether it has this frame's uniforms.
        bool framed = false;
    };
    std::array<SceneProgram, 5> scenePrograms_;
    GlProgram depth_;
    GlProgram present_;
    GlVertexArray emptyVao_;
    SkyDome sky_;
    ShadowMap shadows_;
    bool shadowsDirty_ = true;
    bool stillDirty_ = true;
    bool shadowsPending_ = false;
    bool stillPending_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t registryChanges_ = ~std::uint64_t{0};
    OffscreenTarget picture_;
    bool lastFrameStraight_ = false;
    bool straightAllowed_ = true;
    RenderScale scale_;
    // The camera the last frame was drawn from; none for a frame without one.
    const Camera* shownCamera_ = nullptr;
    std::optional<float> scaleAsked_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    InstanceGroups instances_;
    // Bounding spheres (centre, radius) of the casters drawn into the shadow map each time.
    std::vector<glm::vec4> movers_;
    MeshBatcher batcher_;
    MarkBatches marks_;
    std::vector<int> stripMaterials_;
    Fonts& fonts_;
    Painter2D painter_;
    std::unordered_map<const Mesh*, std::unique_ptr<LibraryMesh>> libraryMeshes_;
    DrawList2D overlay_;
    View view_;
    Stats stats_;
};

}  // namespace furrow
