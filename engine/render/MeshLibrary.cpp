#include "engine/render/MeshLibrary.h"

#include <cmath>
#include <functional>
#include <map>

namespace furrow {

namespace {

constexpr float kPi = 3.14159265358979f;

// Flat-shaded builder: every face gets its own vertices, which gives the low-poly look.
struct Builder {
    std::vector<glm::vec3> v;
    std::vector<glm::vec3> n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> t;

    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0}, glm::vec2 uc = {1, 1}) {
        const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const auto base = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), {a, b, c});
        n.insert(n.end(), {normal, normal, normal});
        uv.insert(uv.end(), {ua, ub, uc});
        t.insert(t.end(), {base, base + 1, base + 2});
    }
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        triangle(a, b, c, {0, 0}, {1, 0}, {1, 1});
        triangle(c, d, a, {1, 1}, {0, 1}, {0, 0});
    }
    std::shared_ptr<const Mesh> finish() {
        auto m = std::make_shared<Mesh>();
        m->setVertices(std::move(v));
        m->setNormals(std::move(n));
        m->setUV(std::move(uv));
        m->setTriangles(std::move(t));
        return m;
    }
};

// Faces wind so that cross(b - a, c - a) points outwards.
std::shared_ptr<const Mesh> box() {
    Builder b;
    const float h = 0.5f;
    const glm::vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}};
    b.quad(p[1], p[0], p[3], p[2]);  // back (-z)
    b.quad(p[4], p[5], p[6], p[7]);  // front (+z)
    b.quad(p[0], p[4], p[7], p[3]);  // left (-x)
    b.quad(p[5], p[1], p[2], p[6]);  // right (+x)
    b.quad(p[3], p[7], p[6], p[2]);  // top (+y)
    b.quad(p[0], p[1], p[5], p[4]);  // bottom (-y)
    return b.finish();
}

std::shared_ptr<const Mesh> plane() {
    Builder b;
    b.quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return b.finish();
}

// A prism about y with `sides` faces, radii at the bottom and top (a cone when the top is 0).
std::shared_ptr<const Mesh> prism(int sides, float bottom, float top) {
    Builder b;
    auto ring = [&](int i, float r, float y) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        return glm::vec3(r * std::sin(a), y, r * std::cos(a));
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 b0 = ring(i, bottom, -0.5f), b1 = ring(i + 1, bottom, -0.5f);
        const glm::vec3 t0 = ring(i, top, 0.5f), t1 = ring(i + 1, top, 0.5f);
        if (top > 0.0f) {
            b.quad(b1, b0, t0, t1);
            b.triangle(glm::vec3(0, 0.5f, 0), t1, t0);
        } else {
            b.triangle(b1, b0, glm::vec3(0, 0.5f, 0));
        }
        b.triangle(glm::vec3(0, -0.5f, 0), b0, b1);
    }
    return b.finish();
}

std::shared_ptr<const Mesh> sphere(int rings, int segments) {
    Builder b;
    auto at = [&](int r, int s) {
        const float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
        const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        return 0.5f * glm::vec3(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = at(r, s), c = at(r + 1, s), d = at(r + 1, s + 1), e = at(r, s + 1);
            if (r > 0) b.triangle(a, c, e);
            if (r < rings - 1) b.triangle(e, c, d);
        }
    }
    return b.finish();
}

const std::map<std::string, std::function<std::shared_ptr<const Mesh>()>>& builders() {
    static const std::map<std::string, std::function<std::shared_ptr<const Mesh>()>> all = {
        {"box", box},
        {"plane", plane},
        {"cylinder", [] { return prism(12, 0.5f, 0.5f); }},
        {"cone", [] { return prism(10, 0.5f, 0.0f); }},
        {"sphere", [] { return sphere(6, 10); }},
    };
    return all;
}

}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const Mesh>> built;
    auto it = built.find(name);
    if (it != built.end()) return it->second;
    auto b = builders().find(name);
    if (b == builders().end()) return nullptr;
    return built[name] = b->second();
}

bool MeshLibrary::has(const std::string& name) { return builders().count(name) > 0; }

std::vector<std::string> MeshLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, build] : builders()) out.push_back(name);
    return out;
}

void FieldCodec<MeshRef>::read(const FieldReader& r, MeshRef& out) {
    const std::string name = r.string();
    if (!MeshLibrary::has(name)) r.fail("unknown mesh \"" + name + "\"");
    out.name = name;
    out.mesh = MeshLibrary::get(name);
}

}  // namespace furrow
