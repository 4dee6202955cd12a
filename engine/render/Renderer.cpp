#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/Environment.h"
#include "engine/render/Fonts.h"
#include "engine/render/Frustum.h"
#include "engine/render/MarkStrip.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/TextureImage.h"
#include "engine/render/Window.h"

namespace furrow {

namespace {

constexpr int kShadowMapSize = 1024;
// Geometry no taller than this lies flat on the ground and casts no visible shadow.
constexpr float kFlat = MeshBatcher::kFlat;

// Whether the material's texture (if any) repeats, so that welded ribbons may run it on.
bool repeats(const Material& m) { return m.texture.empty() || TextureLibrary::image(m.texture.name).tiles; }

// Tests the sphere around the box, with half the diagonal as radius: it may keep a range just out
// of sight but does not drop one that shows.
bool visible(const Frustum& f, const MeshBatcher::Range& r) {
    return f.intersectsSphere(0.5f * (r.low + r.high), 0.5f * glm::length(r.high - r.low));
}

// Whether a caster's pose is another than the one its shadow was drawn with: its position
// further than Renderer::kShadowMoved, or an axis (its scale with it) by 2 % of its length, about
// a degree's turn.
bool movedFrom(const glm::mat4& now, const glm::mat4& then) {
    if (glm::distance(glm::vec3(now[3]), glm::vec3(then[3])) > Renderer::kShadowMoved) return true;
    for (int i = 0; i < 3; ++i)
        if (glm::distance(glm::vec3(now[i]), glm::vec3(then[i])) > 0.02f * glm::length(glm::vec3(then[i]))) return true;
    return false;
}

using shaders::SceneVariant;

// Each way a surface of the scene is drawn: how it is lit and whether it has a texture. The
// renderer's scene programs are in this order.
struct SceneWay {
    const char* name;
    shaders::SceneShading shading;
};
constexpr std::array<SceneWay, 5> kSceneWays = {{{"scene", {SceneVariant::Solid, true}},
                                                 {"scene untextured", {SceneVariant::Solid, false}},
                                                 {"cutout", {SceneVariant::Cutout, true}},
                                                 {"flat", {SceneVariant::Flat, true}},
                                                 {"flat untextured", {SceneVariant::Flat, false}}}};

GlProgram sceneProgramOf(size_t way) {
    const SceneWay& w = kSceneWays.at(way);
    return GlProgram(w.name, shaders::sceneVertex(w.shading), shaders::sceneFragment(w.shading));
}

// The columns' lengths are the stretch along each axis: a scale of (2, 3, 1) gives 3. Taking the
// largest keeps a scaled bounding sphere around the whole mesh. One root at the end is enough, as
// squares keep the order of lengths.
float largestScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

Renderer::Renderer(Engine& engine, Window& window, RenderRegistry& registry, Fonts& fonts)
    : engine_(engine),
      window_(window),
      registry_(registry),
      scenePrograms_{
          {{sceneProgramOf(0)}, {sceneProgramOf(1)}, {sceneProgramOf(2)}, {sceneProgramOf(3)}, {sceneProgramOf(4)}}},
      depth_("depth", shaders::depthVertex, shaders::depthFragment),
      present_("present", shaders::presentVertex, shaders::presentFragment),
      emptyVao_(genVertexArray()),
      shadows_(kShadowMapSize),
      fonts_(fonts),
      painter_(textures_, &fonts.atlas()) {}

Renderer::~Renderer() = default;

std::vector<std::string> Renderer::compiledPrograms() const {
    std::vector<std::string> names;
    std::vector<const GlProgram*> programs = {&depth_, &present_, sky_.programs()[0], sky_.programs()[1]};
    for (const SceneProgram& p : scenePrograms_) programs.push_back(&p.program);
    for (const GlProgram* p : painter_.programs()) programs.push_back(p);
    for (const GlProgram* p : programs)
        if (p->compiled()) names.push_back(p->name());
    return names;
}

glm::vec2 Renderer::screenUnits() const {
    return {static_cast<float>(engine_.screen().width), static_cast<float>(engine_.screen().height)};
}

void Renderer::timeFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (lastFrame_)
        scale_.frameTook(std::chrono::duration<double>(now - *lastFrame_).count(), 1.0 / window_.refreshRate());
    lastFrame_ = now;
}

void Renderer::render() {
    ++frame_;
    if (engine_.screen().renderScale != scaleAsked_) {
        scaleAsked_ = engine_.screen().renderScale;
        scale_.fix(scaleAsked_);
    }
    timeFrame();
    prepare();
    const glm::ivec2 window = window_.drawableSize();
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(window) * scale_.scale() + 0.5f), glm::ivec2(1));
    stats_.straight = straightAllowed_ && size == window;
    if (stats_.straight) {
        // At full scale the scene goes straight into the window: no picture to fill and stretch
        // over it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, window.x, window.y);
        drawScene();
        // A software rasteriser starts on the scene's pixels now, while the GUI is laid out,
        // rather than when the frame is shown (a picture drawn apart is sent on as the window
        // is bound).
        glFlush();
    } else {
        drawFrame(picture_, size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        present(picture_, window);
        ++stats_.drawCalls;
    }
    shadowsPending_ = view_.camera && shadowsDirty_;
    stillPending_ = view_.camera && stillDirty_;
    stats_.renderScale = scale_.scale();
    lastFrameStraight_ = stats_.straight;
}

void Renderer::openFrame() {
    fence_.frameOpens();
    stats_ = {};
    drawPendingShadows();
    readyPresent();
}

void Renderer::readyPresent() {
    // Drawn straight into the window, the first frame has no picture to stretch. The pass that
    // does is compiled and run once (on one pixel, drawn over by this frame) as the next frame
    // opens, not the first time the render scale drops, in the middle of a level.
    if (!lastFrameStraight_ || present_.compiled() || (scale_.fixed() && scale_.scale() == RenderScale::kHighest))
        return;
    OffscreenTarget dot;
    dot.resize({1, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    present(dot, {1, 1});
}

void Renderer::drawPendingShadows() {
    // With what the last frame gathered: the batches it drew stay whole until this frame's are
    // gathered, even when a scene was loaded since.
    if (!shadowsPending_) return;
    drawShadows(stillPending_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.drawableSize().x, window_.drawableSize().y);
    shadowsPending_ = false;
    stats_.shadowsDrawn = true;
    stats_.triangles += stats_.shadowTriangles;
}

void Renderer::paint(const Build& build) {
    DrawList2D list = build(fonts_);
    painter_.paint(list, screenUnits());
    stats_.drawCalls += painter_.lastDrawCalls();
    overlay_ = std::move(list);
}

void Renderer::prepare() {
    static const Environment fallback;
    const Environment& env = registry_.environment() ? *registry_.environment() : fallback;
    const glm::vec2 units = screenUnits();
    setView(env, units.y > 0 ? units.x / units.y : 1.0f);
    if (!view_.camera) return;
    const Transform& eye = registry_.activeCamera()->transform();
    glm::vec3 ahead = eye.forward();
    ahead.y = 0.0f;
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    const float reach = std::max(env.shadowDistance, 1.0f);
    stillDirty_ = shadows_.follow(view_.eye + ahead * (0.4f * reach), view_.skyLook.toSun, 0.6f * reach);
    if (registry_.changes() != registryChanges_) stillDirty_ = true;
    shadowsDirty_ = stillDirty_;
    // Before the casters are sorted into the map's draws: one that has just moved is left out of
    // the still map.
    const Moved moved = castersMoved();
    if (moved != Moved::None) shadowsDirty_ = true;
    if (moved == Moved::StillOnes) stillDirty_ = true;
    if (stillDirty_) settleMovers();
    collect();
    registryChanges_ = registry_.changes();
}

Renderer::Moved Renderer::castersMoved() {
    auto& live = registry_.live();
    auto moved = [](const RenderRegistry::Entry& e) {
        return e.renderer->castShadows && e.shadowPose &&
               movedFrom(e.renderer->transform().localToWorld(), *e.shadowPose);
    };
    if (!shadowsDirty_ && std::none_of(live.begin(), live.end(), moved)) return Moved::None;
    Moved result = shadowsDirty_ ? Moved::Movers : Moved::None;
    for (RenderRegistry::Entry& e : live)
        if (moved(e)) result = std::max(result, noteMover(e));
    // What the map about to be drawn holds is where it is now.
    const bool still = stillDirty_ || result == Moved::StillOnes;
    for (RenderRegistry::Entry& e : live)
        if (still || e.movingShadow) e.shadowPose = e.renderer->transform().localToWorld();
    return result;
}

Renderer::Moved Renderer::noteMover(RenderRegistry::Entry& e) {
    // Run-time meshes are baked together with what stands still.
    if (!e.filter) e.filter = e.renderer->gameObject().getComponent<MeshFilter>();
    const Mesh* mesh = e.filter ? e.filter->current() : nullptr;
    if (!mesh || e.filter->mesh.name.empty()) return Moved::StillOnes;
    e.movedFrame = frame_;
    if (e.movingShadow) return Moved::Movers;
    e.movingShadow = true;
    return Moved::StillOnes;
}

void Renderer::settleMovers() {
    for (RenderRegistry::Entry& e : registry_.live())
        if (e.movingShadow && frame_ - e.movedFrame > kSettleFrames) e.movingShadow = false;
}

void Renderer::setView(const Environment& env, float aspect) {
    Camera* camera = registry_.activeCamera();
    // What the render scale learned was the cost of another picture.
    if (camera != shownCamera_) scale_.forget();
    shownCamera_ = camera;
    view_.camera = camera != nullptr;
    view_.sky = camera ? camera->drawSky : false;
    view_.background = camera ? glm::vec4(camera->backgroundColor.r, camera->backgroundColor.g,
                                          camera->backgroundColor.b, 1.0f)
                              : glm::vec4(0.313f, 0.349f, 0.381f, 1.0f);
    view_.sunColor = linearRgb(env.sunColor) * env.sunIntensity;
    view_.ambientSky = linearRgb(env.ambientSky) * env.ambientIntensity;
    view_.ambientGround = linearRgb(env.ambientGround) * env.ambientIntensity;
    view_.skyLook.toSun = glm::length(env.sunDirection) > 1e-6f ? glm::normalize(env.sunDirection) : glm::vec3(0, 1, 0);
    view_.skyLook.sunColor = view_.sunColor;
    view_.skyLook.top = linearRgb(env.skyTop);
    view_.skyLook.horizon = linearRgb(env.skyHorizon);
    view_.skyLook.ground = linearRgb(env.fogColor);
    view_.fogDensity = env.fogDensity;
    if (!camera) return;
    view_.viewProjection = camera->projectionMatrix(aspect) * camera->viewMatrix();
    view_.eye = camera->transform().position();
}

Renderer::LibraryMesh& Renderer::library(const Mesh& mesh, const std::string& name) {
    auto& slot = libraryMeshes_[&mesh];
    if (!slot) {
        slot = std::make_unique<LibraryMesh>();
        slot->gpu.upload(SceneGeometry::of(mesh));
        slot->centre = 0.5f * (mesh.boundsMin() + mesh.boundsMax());
        slot->halfExtent = 0.5f * (mesh.boundsMax() - mesh.boundsMin());
        slot->radius = 0.5f * glm::length(mesh.boundsMax() - mesh.boundsMin());
        slot->faces = {MeshLibrary::twoSided(name), mesh.boundsMin().y == mesh.boundsMax().y};
        if (const MeshLibrary::Lod* lod = MeshLibrary::lod(name)) {
            // The map keeps `slot` where it is while the far mesh joins it.
            slot->far = &library(*lod->mesh, name + "_far");
            slot->farDistance = lod->distance;
            slot->farShadowDistance = lod->shadowDistance;
        }
    }
    return *slot;
}

void Renderer::collect() {
    batcher_.refresh(registry_, materials_);
    instances_.begin();
    movers_.clear();
    const Frustum camera(view_.viewProjection), sun(shadows_.viewProjection());
    auto& live = registry_.live();
    std::vector<std::pair<size_t, int>> baked;
    for (size_t i = 0; i < live.size(); ++i) {
        RenderRegistry::Entry& e = live[i];
        if (!e.filter) e.filter = e.renderer->gameObject().getComponent<MeshFilter>();
        const Mesh* mesh = e.filter ? e.filter->current() : nullptr;
        if (!mesh || mesh->triangles().empty()) continue;
        if (e.materialId < 0 || e.renderer->material != materials_.at(e.materialId)) {
            e.materialId = materials_.id(e.renderer->material);
            e.steadyFrames = 0;
        }
        const glm::mat4& model = e.renderer->transform().localToWorld();
        if (e.filter->mesh.name.empty()) {
            if (const int chunk = batcher_.offer(registry_, i, model, repeats(e.renderer->material)); chunk >= 0)
                baked.emplace_back(i, chunk);
            continue;
        }
        LibraryMesh& lm = library(*mesh, e.filter->mesh.name);
        const glm::vec3 centre(model * glm::vec4(lm.centre, 1.0f));
        const float radius = lm.radius * largestScale(model);
        const bool seen = camera.intersectsSphere(centre, radius);
        // How tall the bounds stand in the world: a flat thing shadows nothing above it.
        const float height = 2.0f * glm::dot(glm::abs(glm::vec3(model[0].y, model[1].y, model[2].y)), lm.halfExtent);
        const bool shadow = e.renderer->castShadows && height > kFlat && sun.intersectsSphere(centre, radius);
        auto cast = [&e](bool casts) {
            using Shadow = InstanceGroups::Shadow;
            return !casts ? Shadow::None : e.movingShadow ? Shadow::Moving : Shadow::Still;
        };
        if (shadow && e.movingShadow) movers_.emplace_back(centre, radius);
        const float distance = glm::distance(centre, view_.eye);
        if (!lm.far) {
            instances_.add(lm.gpu, e.materialId, model, radius, distance, seen, cast(shadow), lm.faces);
            continue;
        }
        const bool near = distance < lm.farDistance;
        const bool shades = shadow && distance < lm.farShadowDistance;
        LibraryMesh& shown = near ? lm : *lm.far;
        instances_.add(shown.gpu, e.materialId, model, radius, distance, seen, cast(!near && shades), shown.faces);
        if (near)
            instances_.add(lm.far->gpu, e.materialId, model, radius, distance, false, cast(shades), lm.far->faces);
    }
    // Last first: merging moves the last live entry into the merged one's place.
    for (auto it = baked.rbegin(); it != baked.rend(); ++it) registry_.merge(it->first, it->second);
    instances_.upload();
    batcher_.upload();
    marks_.update(registry_.strips(), [](const MarkStrip& s) { return repeats(s.material); });
    stripMaterials_.clear();
    for (const MarkBatches::Batch* b : marks_.batches()) stripMaterials_.push_back(materials_.id(b->strip->material));
    stats_.marks = marks_.quads();
    stats_.marksDrawn = marks_.drawnQuads();
    stats_.instances = instances_.instanceCount();
    stats_.liveObjects = registry_.live().size();
    stats_.bakedObjects = registry_.merged().size();
    stats_.batches = batcher_.chunkCount();
    stats_.bakedTriangles = batcher_.bakedTriangles();
}

void Renderer::drawShadows(bool still) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depth_.use();
    depth_.set("uLightViewProjection", shadows_.viewProjection());
    if (still) {
        shadows_.beginStill();
        drawCasters(false);
    }
    shadows_.beginFromStill(movers_);
    drawCasters(true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

void Renderer::drawCasters(bool movers) {
    for (const InstanceGroups::Group& g : instances_.groups()) {
        const std::vector<glm::mat4>& casters = movers ? g.movingShadow : g.stillShadow;
        if (casters.empty() || materials_.at(g.materialId).transparent) continue;
        g.mesh->bindInstances(instances_.buffer(), movers ? g.movingShadowOffset : g.stillShadowOffset);
        g.mesh->draw(static_cast<GLsizei>(casters.size()));
        ++stats_.drawCalls;
        stats_.shadowTriangles += casters.size() * g.mesh->indexCount() / 3;
    }
    if (movers) return;
    const Frustum sun(shadows_.viewProjection());
    for (const MeshBatcher::Range& r : batcher_.ranges()) {
        if (!r.castShadows || materials_.at(r.materialId).transparent || !visible(sun, r)) continue;
        r.geometry->bindModel(glm::mat4(1.0f));
        r.geometry->draw();
        ++stats_.drawCalls;
        stats_.shadowTriangles += r.geometry->indexCount() / 3;
    }
}

void Renderer::drawFrame(OffscreenTarget& picture, glm::ivec2 size) {
    picture.resize(size);
    picture.bind();
    drawScene();
}

void Renderer::drawScene() {
    glDepthMask(GL_TRUE);
    glClearColor(view_.background.r, view_.background.g, view_.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The picture stays opaque, as the clear left it: a window's own alpha may show through to
    // the desktop.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    if (view_.camera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        for (SceneProgram& p : scenePrograms_) p.framed = false;
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadows_.texture());
        glActiveTexture(GL_TEXTURE0);
        drawGeometry(false);
        // The sky after the solid geometry: it shades only the pixels left uncovered.
        if (view_.sky) stats_.drawCalls += sky_.draw(view_.viewProjection, view_.skyLook);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawGeometry(true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::present(const OffscreenTarget& picture, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    present_.use();
    present_.set("uPicture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    glBindVertexArray(emptyVao_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Sends what is the same for all draws of a scene. Uniforms belong to a program, so each one used
// needs its own copy. As an example of the fog, a density of 0.01 at a distance of 100 gives
// exp(-1), about 0.37.
void Renderer::frameUniforms(GlProgram& program) {
    program.use();
    program.set("uViewProjection", view_.viewProjection);
    program.set("uLightViewProjection", shadows_.viewProjection());
    program.set("uSunDirection", view_.skyLook.toSun);
    program.set("uSunColor", view_.sunColor);
    program.set("uAmbientSky", view_.ambientSky);
    program.set("uAmbientGround", view_.ambientGround);
    program.set("uFogColor", view_.skyLook.ground);
    // exp(-(d * density)^2) as exp2(-|toEye|^2 * factor).
    program.set("uFogFactor", view_.fogDensity * view_.fogDensity * 1.4426950f);
    program.set("uCameraPosition", view_.eye);
    // Until the map is first drawn nothing is in shadow, as in a map cleared to lit.
    program.set("uShadows", shadows_.made() ? 1 : 0);
    program.set("uTexture", 0);
    program.set("uShadowMap", 1);
}

std::vector<Renderer::Draw> Renderer::drawsFor(bool transparent) const {
    std::vector<Draw> draws;
    for (const InstanceGroups::Group& g : instances_.groups())
        if (!g.visible.empty() && materials_.at(g.materialId).transparent == transparent)
            draws.push_back({&g, nullptr, g.materialId, g.extent});
    const Frustum camera(view_.viewProjection);
    for (const MeshBatcher::Range& r : batcher_.ranges())
        if (materials_.at(r.materialId).transparent == transparent && visible(camera, r))
            draws.push_back({nullptr, &r, r.materialId, 0.5f * glm::length(r.high - r.low)});
    for (size_t i = 0; i < marks_.batches().size(); ++i) {
        const int material = stripMaterials_[i];
        if (materials_.at(material).transparent != transparent) continue;
        for (const auto& c : marks_.batches()[i]->chunks)
            if (c->quads > 0 &&
                camera.intersectsSphere(0.5f * (c->low + c->high), 0.5f * glm::length(c->high - c->low)))
                draws.push_back({nullptr, nullptr, material, 0.5f * glm::length(c->high - c->low), c.get()});
    }
    // Small things first: the ground, drawn late, is then hidden wherever they cover it, and
    // its pixels are never shaded there.
    if (!transparent)
        std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.extent < b.extent; });
    return draws;
}

// Each draw is one of three kinds: an instanced group, a chunk of marks or a baked range. Each
// branch sets culling for itself, because the one before may have left it either way.
void Renderer::drawGeometry(bool transparent) {
    for (const Draw& d : drawsFor(transparent)) {
        GlProgram& program = sceneProgram(d);
        bindMaterial(program, d.materialId);
        if (d.group) {
            // The world is mirrored into OpenGL's view space, so outward faces wind clockwise
            // there; plants are open and show both sides.
            if (d.group->faces.twoSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                // A mirrored model turns the winding round once more, so its outward faces are
                // anticlockwise.
                glFrontFace(d.group->mirrored ? GL_CCW : GL_CW);
            }
            d.group->mesh->bindInstances(instances_.buffer(), d.group->visibleOffset);
            d.group->mesh->draw(static_cast<GLsizei>(d.group->visible.size()));
            stats_.triangles += d.group->visible.size() * d.group->mesh->indexCount() / 3;
        } else if (d.marks) {
            glDisable(GL_CULL_FACE);
            MarkBatches::draw(*d.marks);
            stats_.triangles += d.marks->quads * 2;
        } else {
            // Run-time meshes have no promised winding: both sides show.
            glDisable(GL_CULL_FACE);
            d.range->geometry->bindModel(glm::mat4(1.0f));
            d.range->geometry->draw();
            stats_.triangles += d.range->geometry->indexCount() / 3;
        }
        ++stats_.drawCalls;
    }
}

// True for textures with holes on a material that is not blended. The empty name is ruled out
// before the library is asked for an image.
bool Renderer::cutsOut(int materialId) const {
    const Material& m = materials_.at(materialId);
    return !m.transparent && !m.texture.empty() && TextureLibrary::image(m.texture.name).seeThrough;
}

GlProgram& Renderer::sceneProgram(const Draw& d) {
    const shaders::SceneShading wanted{variantOf(d), !materials_.at(d.materialId).texture.empty()};
    const auto way = std::find_if(kSceneWays.begin(), kSceneWays.end(),
                                  [&](const SceneWay& w) { return w.shading == wanted; });
    SceneProgram& p = scenePrograms_.at(static_cast<size_t>(way - kSceneWays.begin()));
    if (!p.framed) frameUniforms(p.program);
    p.framed = true;
    p.program.use();
    return p.program;
}

// See-through texels are cut out; faces in their mesh's own plane light once a vertex.
shaders::SceneVariant Renderer::variantOf(const Draw& d) const {
    if (cutsOut(d.materialId)) return shaders::SceneVariant::Cutout;
    if (d.group && d.group->faces.flat && !materials_.at(d.materialId).unlit) return shaders::SceneVariant::Flat;
    return shaders::SceneVariant::Solid;
}

// Expects the program in use and texture unit 0 active, as sceneProgram and drawScene leave them.
// A material without a texture asks the cache for index -1.
void Renderer::bindMaterial(GlProgram& program, int materialId) {
    const Material& m = materials_.at(materialId);
    program.set("uColor", linearRgba(m.color));
    program.set("uTiling", m.tiling);
    program.set("uUnlit", m.unlit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.texture(m.texture.empty() ? -1 : TextureLibrary::indexOf(m.texture.name)));
}

std::string Renderer::capture(const std::filesystem::path& file, int scale, NewFile::Use use) {
    if (scale < 1) return "the capture scale must be 1 or more, got " + std::to_string(scale);
    const glm::vec2 units = screenUnits();
    const int width = static_cast<int>(units.x) * scale, height = static_cast<int>(units.y) * scale;
    GLint limit = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    if (width > limit || height > limit)
        return "a capture of " + std::to_string(width) + " x " + std::to_string(height) +
               " passes the renderer's limit of " + std::to_string(limit) + " pixels";
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The shadows the next frame will show, as a frame drawn after this one would.
    drawPendingShadows();
    OffscreenTarget shot;
    if (!shot.resize({width, height}))
        return "cannot make an off-screen picture of " + std::to_string(width) + " x " + std::to_string(height);
    drawFrame(shot, {width, height});
    painter_.paint(overlay_, units);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.drawableSize().x, window_.drawableSize().y);
    // OpenGL's rows start at the bottom; PNG rows at the top.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = &rgba[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4];
        std::uint8_t* dst = &rgb[static_cast<size_t>(y) * static_cast<size_t>(width) * 3];
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k) dst[x * 3 + k] = src[x * 4 + k];
    }
    return PngWriter::write(file, width, height, rgb, use);
}

}  // namespace furrow
