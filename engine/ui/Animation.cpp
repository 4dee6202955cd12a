/*
 * Plays clips by writing sampled positions, rotations and scales to this object's transform and to
 * transforms found by path from it. play() stops the other clips and starts one, update() moves
 * its time on by the frame's delta, and both hand the time to apply(). Playback state is kept by
 * clip name apart from the clips, so a clip must stay in the map while it plays: at() throws for
 * an absent name.
 */
#include "engine/ui/Animation.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace furrow {

void Animation::describe(ComponentRegistry& registry) {
    registry.add<Animation>("Animation")
        .field("clips", &Animation::clips)
        .field("playAutomatically", &Animation::playAutomatically);
}

void Animation::play(const std::string& name) {
    if (!clips.count(name)) return;
    for (auto& [other, state] : states_)
        if (other != name) state.playing = false;
    State& s = states_[name];
    // Playing a clip that is already running does not rewind it, while one that was stopped starts
    // again from 0.
    if (!s.playing) s.time = 0.0f;
    s.playing = true;
    apply(clips.at(name), s.time);
}

void Animation::stop(const std::string& name) {
    if (auto it = states_.find(name); it != states_.end()) it->second.playing = false;
}

void Animation::stop() {
    for (auto& [name, state] : states_) state.playing = false;
}

bool Animation::isPlaying(const std::string& name) const {
    auto it = states_.find(name);
    return it != states_.end() && it->second.playing;
}

void Animation::setSpeed(const std::string& name, float speed) {
    // A speed set before play() is kept, since play() changes only the time and the flag.
    if (clips.count(name)) states_[name].speed = speed;
}

float Animation::speed(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() ? 1.0f : it->second.speed;
}

void Animation::start() {
    if (!playAutomatically.empty()) play(playAutomatically);
}

void Animation::update() {
    const float dt = engine().time().deltaTime;
    for (auto& [name, s] : states_) {
        if (!s.playing) continue;
        const AnimationClip& clip = clips.at(name);
        s.time += dt * s.speed;
        if (clip.wrap == AnimationClip::Wrap::Loop && clip.length > 0.0f) {
            s.time = std::fmod(s.time, clip.length);
            // fmod keeps the sign of the time, so a clip played backwards needs the shift: with
            // length 2, a time of -0.5 becomes 1.5.
            if (s.time < 0.0f) s.time += clip.length;
        } else if (s.time >= clip.length) {
            // A looping clip of length 0 can also end here, since fmod by zero would give NaN.
            // Clamping before apply() lands on the exact last pose: with length 2, a time of 2.1
            // is sampled at 2.
            s.time = clip.length;
            s.playing = false;
        }
        apply(clip, s.time);
    }
}

void Animation::apply(const AnimationClip& clip, float t) {
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().find(track.path);
        // A track whose target is not found is skipped, and the remaining tracks still apply.
        if (!target) continue;
        const glm::vec3 v = track.sample(t);
        switch (track.property) {
            case AnimationTrack::Property::Position: target->setLocalPosition(v); break;
            case AnimationTrack::Property::Rotation: target->setLocalEulerAngles(v); break;
            case AnimationTrack::Property::Scale: target->setLocalScale(v); break;
        }
    }
}

}  // namespace furrow
