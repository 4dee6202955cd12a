#pragma once

namespace furrow {

class MeshBuilder;

// The game's models, built from the engine's shapes (engine/render/MeshShapes.h). Ground
// scenery (plants, trees, posts, fences, gates) has its base at y = 0.
namespace models {

// A tyre with tread blocks, axle along x, diameter 1 and width 1, open where the hub goes.
void tyre(MeshBuilder& b);
// The rim and hub that fill a tyre.
void hub(MeshBuilder& b);
// Both: the hub takes the material colour, the rubber is tinted dark.
void wheel(MeshBuilder& b);
// A tractor cab: chamfered corners, glass upper walls, body-coloured pillars and roof.
void cab(MeshBuilder& b);
// A tuft of wheat stalks with ears, about 1 high, spread over a radius of 0.4; its blades are
// single faces, so it is drawn two-sided.
void wheat(MeshBuilder& b);
// The same tuft as a far one looks: two crossed cards (two-sided too).
void wheatFar(MeshBuilder& b);
// A broadleaf tree 1 high: trunk and a faceted crown, coloured by vertex.
void tree(MeshBuilder& b);
// A conifer 1 high: trunk and three stacked cones.
void pine(MeshBuilder& b);
// A faceted ball with varied green faces, diameter 1.
void crown(MeshBuilder& b);
// Their stand-ins for far away and for the shadow map: about the same outline in three quarters
// of the faces or fewer.
void treeFar(MeshBuilder& b);
void pineFar(MeshBuilder& b);
void crownFar(MeshBuilder& b);
void rock(MeshBuilder& b);
// A gable roof: eaves at y = -0.5 on x = +-0.5, ridge along z at y = 0.5.
void roof(MeshBuilder& b);
// A square post with a pointed top, 1 high.
void post(MeshBuilder& b);
// A fence panel 1 long along x (centred), 1 high: end posts and two rails.
void fence(MeshBuilder& b);
// A gate leaf hinged at the origin, reaching 1 along +x, 1 high: frame, bars and a brace.
void gate(MeshBuilder& b);
// A thick route arrow lying flat, pointing along +z: 1 long, 1 wide at the head.
void arrow(MeshBuilder& b);
// A flat cluster of puffs for the sky.
void cloud(MeshBuilder& b);

}  // namespace models

// Adds the game's models to the mesh library under the names scenes use.
void registerGameModels();

}  // namespace furrow
