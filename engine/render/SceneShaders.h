#pragma once
#include <string>

#include "engine/render/DrawList2D.h"

// The GLSL sources of the renderer's passes, below their version line (GlProgram puts it in).
namespace furrow::shaders {

// Cutout: pixels less than half opaque are discarded (solid surfaces with see-through
// textures). Only that variant discards, so the others keep the early depth test.
// Flat: lit meshes that lie in their own y = 0 plane (the ground): the light of the face is
// worked out once a vertex, not from the pixel's derivatives.
enum class SceneVariant { Solid, Cutout, Flat };
// How a scene program draws: how its surfaces are lit, and whether they sample a texture (an
// untextured material is its colour alone, which spares each pixel a filtered lookup of white).
struct SceneShading {
    SceneVariant variant;
    bool textured;
    bool operator==(const SceneShading&) const = default;
};
std::string sceneVertex(SceneShading shading);
std::string sceneFragment(SceneShading shading);
extern const std::string depthVertex;
extern const std::string depthFragment;
extern const std::string skyVertex;
extern const std::string skyFragment;
extern const std::string sunVertex;
extern const std::string sunFragment;
extern const std::string presentVertex;
extern const std::string presentFragment;
// The GUI pass's quads, one program for each kind (Quad2D::Kind), so that a pixel runs only its
// own kind's work.
extern const std::string paintVertex;
std::string paintFragment(Quad2D::Kind kind);

}  // namespace furrow::shaders
