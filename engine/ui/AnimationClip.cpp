/*
 * Turns named animation clips into JSON and back, and samples a track's value at a given time.
 * read checks the JSON as it goes and hands each track to readTrack, which accepts only tracks
 * with at least one key and times that do not go backwards. The binary search in sample and the
 * length worked out from the last keys rest on that. write puts out the same members that read
 * accepts.
 */
#include "engine/ui/AnimationClip.h"
#include "engine/core/FieldJson.h"

#include <algorithm>

namespace furrow {

glm::vec3 AnimationTrack::sample(float t) const {
    if (keys.empty()) return glm::vec3(0.0f);
    // Outside the keys the nearest end value holds. Past these two returns t lies strictly between
    // the first and last times, so next is neither begin nor end and next - 1 exists.
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // Takes the first key later than t, so of two neighbouring keys at one time the second rules
    // from that time on, which makes a jump. With keys at 1 and 3, t = 1.5 gives a span of 2 and f
    // = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    auto prev = next - 1;
    const float span = next->first - prev->first;
    const float f = span > 0.0f ? (t - prev->first) / span : 1.0f;
    return glm::mix(prev->second, next->second, f);
}

static AnimationTrack readTrack(const FieldReader& r) {
    r.expect(r.isObject(), "a track {\"path\", \"position\"|\"rotation\"|\"scale\": [[time, [x, y, z]], ...]}");
    AnimationTrack track;
    int properties = 0;
    for (const auto& [key, v] : jsonOf(r).items()) {
        const FieldReader f = r.at(key);
        if (key == "path") {
            track.path = f.string();
            continue;
        }
        if (key == "position") {
            track.property = AnimationTrack::Property::Position;
        } else if (key == "rotation") {
            track.property = AnimationTrack::Property::Rotation;
        } else if (key == "scale") {
            track.property = AnimationTrack::Property::Scale;
        } else {
            f.fail("unknown track key \"" + key + "\"");
        }
        // Keys of a second property would be added to the first's list, so the count is checked
        // after the loop.
        ++properties;
        // An empty array is refused because read later takes keys.back() of each track.
        f.expect(f.isArray() && f.size() > 0, "an array of [time, [x, y, z]] keys");
        for (size_t i = 0; i < f.size(); ++i) {
            const FieldReader k = f.at(i);
            k.expect(k.isArray() && k.size() == 2, "a key [time, [x, y, z]]");
            glm::vec3 value;
            FieldCodec<glm::vec3>::read(k.at(1), value);
            const float time = k.at(0).number();
            // Equal times pass, since two keys at one time are how a track jumps.
            if (!track.keys.empty() && time < track.keys.back().first) k.at(0).fail("key times must not go backwards");
            track.keys.emplace_back(time, value);
        }
    }
    if (properties != 1) r.fail("a track animates exactly one of position, rotation or scale");
    return track;
}

void FieldCodec<AnimationClips>::read(const FieldReader& r, AnimationClips& out) {
    r.expect(r.isObject(), "an object of named clips");
    // Clips that the JSON does not name must not outlive the read.
    out.clear();
    for (const auto& [name, v] : jsonOf(r).items()) {
        const FieldReader c = r.at(name);
        c.expect(c.isObject(), "a clip {\"length\", \"wrap\", \"tracks\"}");
        AnimationClip clip;
        for (const auto& [key, value] : jsonOf(c).items()) {
            const FieldReader f = c.at(key);
            if (key == "length") {
                clip.length = f.number();
                if (clip.length < 0.0f) f.fail("a clip's length cannot be negative");
            } else if (key == "wrap") {
                const std::string w = f.string();
                if (w == "once") {
                    clip.wrap = AnimationClip::Wrap::Once;
                } else if (w == "loop") {
                    clip.wrap = AnimationClip::Wrap::Loop;
                } else {
                    f.fail("expected \"once\" or \"loop\", got \"" + w + "\"");
                }
            } else if (key == "tracks") {
                f.expect(f.isArray(), "an array of tracks");
                for (size_t i = 0; i < f.size(); ++i) clip.tracks.push_back(readTrack(f.at(i)));
            } else {
                f.fail("unknown clip key \"" + key + "\"");
            }
        }
        // Asks whether the member is there, not whether the length is 0, so a written 0 stays 0.
        // Tracks ending at 1 and 2.5 give 2.5; a given length is kept even when keys lie beyond
        // it.
        if (!jsonOf(c).contains("length"))
            for (const AnimationTrack& t : clip.tracks) clip.length = std::max(clip.length, t.keys.back().first);
        out[name] = std::move(clip);
    }
}

static const char* propertyName(AnimationTrack::Property property) {
    switch (property) {
        case AnimationTrack::Property::Position: return "position";
        case AnimationTrack::Property::Rotation: return "rotation";
        case AnimationTrack::Property::Scale: return "scale";
    }
    // Reached only by a value outside the enum, as the switch returns for each named one.
    return "position";
}

void FieldCodec<AnimationClips>::write(FieldWriter w, const AnimationClips& clips) {
    w.object();
    for (const auto& [name, clip] : clips) {
        FieldWriter c = w.member(name);
        // Written also when read worked it out from the keys, so the next read takes it as given.
        c.member("length").number(clip.length);
        c.member("wrap").string(clip.wrap == AnimationClip::Wrap::Loop ? "loop" : "once");
        FieldWriter tracks = c.member("tracks");
        tracks.array();
        for (const AnimationTrack& track : clip.tracks) {
            FieldWriter t = tracks.element();
            t.member("path").string(track.path);
            // The property is the member's name; a track holds just one, as readTrack demands.
            FieldWriter keys = t.member(propertyName(track.property));
            keys.array();
            for (const auto& [time, value] : track.keys) {
                FieldWriter key = keys.element();
                key.element().number(time);
                FieldCodec<glm::vec3>::write(key.element(), value);
            }
        }
    }
}

}  // namespace furrow
