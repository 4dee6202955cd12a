#pragma once
#include <string>

// The GLSL sources of the renderer's passes.
namespace furrow::shaders {

// Cutout: pixels less than half opaque are discarded (solid surfaces with see-through
// textures). Only that variant discards, so the others keep the early depth test.
// Flat: lit meshes that lie in their own y = 0 plane (the ground): the light of the face is
// worked out once a vertex, not from the pixel's derivatives.
enum class SceneVariant { Solid, Cutout, Flat };
std::string sceneVertex(SceneVariant variant);
std::string sceneFragment(SceneVariant variant);
extern const char* const depthVertex;
extern const char* const depthFragment;
extern const char* const skyVertex;
extern const char* const skyFragment;
extern const char* const sunVertex;
extern const char* const sunFragment;
extern const char* const presentVertex;
extern const char* const presentFragment;
extern const char* const paintVertex;
extern const char* const paintFragment;

}  // namespace furrow::shaders
