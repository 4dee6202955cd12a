#pragma once
#include <string>

// The GLSL sources of the renderer's passes.
namespace furrow::shaders {

extern const char* const sceneVertex;
// `cutout`: pixels less than half opaque are discarded (solid surfaces with see-through
// textures). Only that variant discards, so the others keep the early depth test.
std::string sceneFragment(bool cutout);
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
