#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/FieldCodec.h"

namespace furrow {

// Key-framed local position, rotation (Euler degrees) or scale of an object or one of its
// descendants, linearly interpolated between keys.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    std::string path;  // a relative child path; empty for the animated object itself
    Property property = Property::Position;
    std::vector<std::pair<float, glm::vec3>> keys;  // (time, value), times ascending

    glm::vec3 sample(float t) const;
};

struct AnimationClip {
    // Once: stops at the end and leaves the last pose; Loop: starts over.
    enum class Wrap { Once, Loop };
    float length = 0.0f;
    Wrap wrap = Wrap::Once;
    std::vector<AnimationTrack> tracks;
};

using AnimationClips = std::map<std::string, AnimationClip>;

// {"name": {"length": 1, "wrap": "once"|"loop",
//           "tracks": [{"path": "Leaf", "rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]}}
template <>
struct FieldCodec<AnimationClips> {
    static void read(const FieldReader& r, AnimationClips& out);
    static void write(FieldWriter w, const AnimationClips& clips);
};

}  // namespace furrow
