#include "engine/render/SceneShaders.h"

namespace furrow::shaders {

namespace {

// Light to what the screen shows: every pass that writes colour writes sRGB, so the window and
// the pictures drawn apart are plain framebuffers that store what they are given. Light past
// white is white, as a framebuffer that encoded would clamp it. Above the linear toe, the curve
// 1.055 c^(1/2.4) - 0.055 is matched from c^(1/2) and c^(1/4) to within a tenth of an 8-bit
// step: two square roots cost a software rasteriser a fraction of pow's logarithm and exponential.
const char* const encodeFunction = R"(
vec3 encode(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s = sqrt(c);
    vec3 curve = 0.833877679 * s + 0.298004192 * sqrt(s) - 0.055366462 * c - 0.076880088;
    return mix(c * 12.92, curve, step(vec3(0.0031308), c));
}
)";

// The sky's light in a direction: the sky dome's vertices and the sun's disc both take it.
const char* const skyFunction = R"(
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
vec3 skyLight(vec3 dir) {
    vec3 sky = mix(uHorizon, uTop, sqrt(clamp(dir.y, 0.0, 1.0)));
    sky = mix(sky, uGround, 1.0 - smoothstep(-0.15, 0.0, dir.y));
    return sky + uSunColor * (pow(max(dot(dir, uSunDirection), 0.0), 16.0) * 0.2);
}
)";

// Has no version line, because variant() puts one in front. The mat4 at location 4 takes up
// locations 4 to 7, one per column. FLAT suits only meshes lying in their own x-z plane: with an
// identity model the cross product gives +y, and any vertex can decide which side the eye is on.
// Its shadow bias goes into vLight.z here, from 0.0005 facing the sun to 0.0024 edge-on, since a
// grazing surface spans more depth within one shadow texel.
const char* const sceneVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec2 uTiling;
out vec3 vWorld;
out vec2 vUV;
out vec4 vColor;
out vec3 vLight;
#ifdef FLAT
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
// The light of the whole face: one plane, on one side of which the eye is.
flat out vec3 vAmbient;
flat out vec3 vSunLight;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUV = aUV * uTiling;
    vColor = aColor;
    // The sun's projection is orthographic: its coordinates interpolate linearly.
    vLight = (uLightViewProjection * world).xyz * 0.5 + 0.5;
#ifdef FLAT
    // The mesh's plane spans its x and z: its normal in the world is across their images.
    vec3 n = normalize(cross(mat3(aModel) * vec3(0, 0, 1), mat3(aModel) * vec3(1, 0, 0)));
    if (dot(n, uCameraPosition - world.xyz) < 0.0) n = -n;
    float ndl = max(dot(n, uSunDirection), 0.0);
    vAmbient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vSunLight = uSunColor * ndl;
    vLight.z -= mix(0.0024, 0.0005, ndl);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Faces are lit flat: the normal is the surface's own, from how the position changes across
// the screen (in the flat variant, from the model, once a vertex), turned towards the eye so
// that either side of a two-sided face is lit as seen.
// The light is worked out linear, and written encoded.
const char* const sceneFragmentBody = R"(
in vec3 vWorld;
in vec2 vUV;
in vec4 vColor;
in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;
uniform bool uUnlit;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
// The fog density squared, over ln 2: the fog is exp(-(distance * density)^2).
uniform float uFogFactor;
uniform vec3 uCameraPosition;
#ifdef FLAT
flat in vec3 vAmbient;
flat in vec3 vSunLight;
#endif
out vec4 fragColor;

// `bias`: how far below the sun's depth a surface still counts as lit.
float sunShadow(float ndl, float bias) {
    if (!uShadows || ndl <= 0.0) return 1.0;
    vec3 p = vLight;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    // One filtered tap: it blends a 2 x 2 texel block, which softens the edge.
    float lit = texture(uShadowMap, vec3(p.xy, p.z - bias));
    // Fade out towards the edge of the shadowed area rather than stop at a line.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    return mix(1.0, lit, clamp(min(edge.x, edge.y) * 10.0, 0.0, 1.0));
}

void main() {
#ifdef UNTEXTURED
    vec4 base = uColor * vColor;
#else
    vec4 base = uColor * vColor * texture(uTexture, vUV);
#endif
#ifdef CUTOUT
    if (base.a < 0.5) discard;
#endif
    vec3 toEye = uCameraPosition - vWorld;
#ifdef FLAT
    // Lit faces only. The sun's bias is in vLight already, and a face turned from the sun has
    // no sunlight to shadow.
    vec3 colour = base.rgb * (vAmbient + vSunLight * sunShadow(1.0, 0.0));
#else
    vec3 colour = base.rgb;
    if (!uUnlit) {
        vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (dot(n, toEye) < 0.0) n = -n;
        float ndl = max(dot(n, uSunDirection), 0.0);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        colour = base.rgb * (ambient + uSunColor * ndl * sunShadow(ndl, mix(0.0024, 0.0005, ndl)));
    }
#endif
    colour = mix(uFogColor, colour, exp2(-dot(toEye, toEye) * uFogFactor));
    fragColor = vec4(encode(colour), base.a);
}
)";

std::string variant(SceneShading p, const std::string& body) {
    const char* define = p.variant == SceneVariant::Cutout ? "#define CUTOUT\n"
                         : p.variant == SceneVariant::Flat ? "#define FLAT\n"
                                                           : "";
    return define + std::string(p.textured ? "" : "#define UNTEXTURED\n") + body;
}

}  // namespace

std::string sceneVertex(SceneShading p) { return variant(p, sceneVertexBody); }
std::string sceneFragment(SceneShading p) { return variant(p, encodeFunction + std::string(sceneFragmentBody)); }

const std::string depthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

const std::string depthFragment = R"(
void main() {}
)";

// The sky dome: its colour is worked out per vertex; the dome sits on the far plane, drawn
// after solid geometry, so it fills only what nothing covers.
const std::string skyVertex = std::string(skyFunction) + R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewProjection;
out vec3 vColor;
void main() {
    vec3 dir = normalize(aDirection);
    vColor = skyLight(dir);
    gl_Position = (uViewProjection * vec4(dir, 0.0)).xyww;
}
)";

const std::string skyFragment = std::string(encodeFunction) + R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(encode(vColor), 1.0); }
)";

// The sun's disc: a small quad about the sun's direction, added onto the sky. What it adds is
// the step in encoded colour from the sky alone to the sky with the sun, so the sum is the sky
// and the sun added as light.
const std::string sunVertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform float uSize;
out vec3 vDirection;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) - 1.0;
    vec3 side = normalize(cross(uSunDirection, abs(uSunDirection.y) > 0.99 ? vec3(1, 0, 0) : vec3(0, 1, 0)));
    vec3 up = cross(side, uSunDirection);
    vDirection = uSunDirection + (side * corner.x + up * corner.y) * uSize;
    gl_Position = (uViewProjection * vec4(vDirection, 0.0)).xyww;
}
)";

const std::string sunFragment = std::string(encodeFunction) + skyFunction + R"(
in vec3 vDirection;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    vec3 sky = skyLight(dir);
    vec3 sun = uSunColor * pow(max(dot(dir, uSunDirection), 0.0), 1200.0) * 4.0;
    fragColor = vec4(encode(sky + sun) - encode(sky), 1.0);
}
)";

// The scene's picture onto the screen, scaled to fill it.
const std::string presentVertex = R"(
out vec2 vUV;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string presentFragment = R"(
in vec2 vUV;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUV).rgb, 1.0); }
)";

const std::string paintVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aShape;
layout(location = 5) in vec4 aOutline;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
out vec2 vLocal;
out vec3 vShape;
out vec4 vOutline;
void main() {
    vUV = aUV;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vOutline = aOutline;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

namespace {

// vShape: half width, half height, corner radius. A glyph's texture is its distance field; a
// picture's is read as stored, sRGB, so the UI blends as the eye sees it.
const char* const paintFragmentBody = R"(
in vec2 vUV;
in vec4 vColor;
in vec2 vLocal;
in vec3 vShape;
in vec4 vOutline;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef GLYPH
    float d = texture(uTexture, vUV).r;
    float w = max(fwidth(d) * 0.75, 0.01);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    if (vOutline.a > 0.0) {
        float edge = 0.5 - vOutline.a;
        float covered = smoothstep(edge - w, edge + w, d);
        fragColor = vec4(mix(vOutline.rgb, vColor.rgb, fill), vColor.a * covered);
    } else {
        fragColor = vec4(vColor.rgb, vColor.a * fill);
    }
#else
    vec4 c = vColor;
#ifdef PICTURE
    c *= texture(uTexture, vUV);
#endif
    vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
    float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - vShape.z;
    float aa = max(fwidth(d), 1e-4);
    c.a *= clamp(0.5 - d / aa, 0.0, 1.0);
    fragColor = c;
#endif
}
)";

}  // namespace

std::string paintFragment(Quad2D::Kind kind) {
    const char* define = kind == Quad2D::Kind::Glyph     ? "#define GLYPH\n"
                         : kind == Quad2D::Kind::Picture ? "#define PICTURE\n"
                                                         : "";
    return define + std::string(paintFragmentBody);
}

}  // namespace furrow::shaders
