#pragma once
#include <glm/glm.hpp>

// The means to paint procedural textures (with TextureImage::paint): noise that tiles, and
// signed distances of shapes in a square from -1 to 1 (y down), negative inside.
namespace furrow::paint {

// A deterministic hash of a cell, in [0, 1].
float hash(int x, int y, int seed);
// Value noise that repeats every `period` cells, so the textures made from it tile.
float tiledNoise(glm::vec2 uv, int period, int seed);
// Three octaves of tiled noise.
float fbm(glm::vec2 uv, int period, int seed);

float circle(glm::vec2 p, float r);
float roundBox(glm::vec2 p, glm::vec2 half, float r);
// A capsule of radius r about the segment from a to b.
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r);
// Inside a triangle (either winding) where the largest edge distance is negative.
float triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);
inline bool in(float distance) { return distance <= 0.0f; }
// Texture coordinates (0 to 1) as a point of the -1 to 1 square.
inline glm::vec2 centred(glm::vec2 uv) { return uv * 2.0f - 1.0f; }

// Layers colours front to back: the first shape that covers the point wins.
struct Layers {
    glm::vec4 colour{0.0f};
    bool done = false;
    Layers& add(bool covered, glm::vec4 c) {
        if (!done && covered) {
            colour = c;
            done = true;
        }
        return *this;
    }
};

}  // namespace furrow::paint
